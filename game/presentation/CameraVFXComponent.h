// CameraVFXComponent: the camera rig's screen shakes and upgrade celebration. Authored in content and reset
// when its entity is registered.
#pragma once

#include "framework/ecs/IComponent.h"

namespace Tavrilo {

class CameraVFXComponent final : public Kelbrin::ComponentOf<CameraVFXComponent> {
    KELBRIN_COMPONENT(CameraVFXComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

} // namespace Tavrilo
