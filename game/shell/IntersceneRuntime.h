// IntersceneRuntime: state that survives a reload of the game scene within one run of the app without
// being saved. It lives as long as the process (an asset) and starts false at every launch.
#pragma once

#include "platform/reflect/Asset.h"

namespace Tavrilo {

// Components refer to assets read-only; this one's only field is run-time state, never authored, so it
// stays writable through such a reference.
class IntersceneRuntime final : public Platform::Asset {
public:
    bool IsDeadRecently() const { return isDeadRecently; }
    void SetIsDeadRecently(bool value) const { isDeadRecently = value; }

private:
    // Set on the player's death; cleared once the next scene has shown the death message.
    mutable bool isDeadRecently = false;
};

} // namespace Tavrilo
