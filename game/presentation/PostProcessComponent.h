// PostProcessComponent: the post-processing volume and the in-game and interface looks it blends between.
// Authored in content and reset when its entity is registered.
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
