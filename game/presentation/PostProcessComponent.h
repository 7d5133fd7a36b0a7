// PostProcessComponent: its data, authored in content and reset when its entity is registered.
// Fields arrive with the system that owns the feature.
#pragma once

#include "framework/ecs/IComponent.h"

namespace Tavrilo {

class PostProcessComponent final : public Kelbrin::ComponentOf<PostProcessComponent> {
    KELBRIN_COMPONENT(PostProcessComponent)

public:
    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

} // namespace Tavrilo
