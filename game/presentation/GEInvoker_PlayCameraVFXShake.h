// GEInvoker_PlayCameraVFXShake: raises OnPlayCameraVFXShakeBig when invoked and, with invokeOnEnable,
// whenever its object is switched on.
#pragma once

#include "game/common/GEInvoker.h"

namespace Tavrilo {

class GEInvoker_PlayCameraVFXShake final : public GEInvoker {
    PLATFORM_BEHAVIOUR(GEInvoker_PlayCameraVFXShake)

public:
    bool invokeOnEnable = false;

    template <class V> void Visit(V& v) { v("invokeOnEnable", invokeOnEnable); }

    void InvokeGE() override {
        if (Kelbrin::GameEvent* bus = FindGameEvent()) {
            bus->OnPlayCameraVFXShakeBig.Raise();
        }
    }
    void OnEnable() override {
        if (invokeOnEnable) {
            InvokeGE();
        }
    }
};

} // namespace Tavrilo
