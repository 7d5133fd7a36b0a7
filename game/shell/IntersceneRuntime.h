// IntersceneRuntime: state that survives a reload of the game scene within one run of the app without
// being saved. It lives as long as the process (an asset) and starts false at every launch.
#pragma once

namespace Tavrilo {

class IntersceneRuntime {
public:
    IntersceneRuntime() = default;
    IntersceneRuntime(const IntersceneRuntime&) = delete;
    IntersceneRuntime& operator=(const IntersceneRuntime&) = delete;

    bool IsDeadRecently() const { return isDeadRecently; }
    void SetIsDeadRecently(bool value) { isDeadRecently = value; }

    // Set on the player's death; cleared once the next scene has shown the death message.
    bool isDeadRecently = false;
};

} // namespace Tavrilo
