// CameraVFXComponent: its data, authored in content and reset when its entity is registered.
// Fields arrive with the system that owns the feature.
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
