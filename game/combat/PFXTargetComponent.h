// PFXTargetComponent: the attachment points at which particle effects applied to an entity show, and what
// an application hands over. Authored in content and reset when its entity is registered; the group below
// is the one its system iterates.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/ecs/EntityComponent.h"
#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/SceneObject.h"

namespace Tavrilo {

class PFXTargetComponent final : public Kelbrin::ComponentOf<PFXTargetComponent> {
    KELBRIN_COMPONENT(PFXTargetComponent)

public:
    // Properties
    // Attachment points; effects are parented to them.
    std::vector<Platform::Handle<Platform::SceneObject>> pos;

    template <class V> void Visit(V& v) { v("pos", pos); }

    // Sets every run-time field back to its start value (it has none).
    void ResetRuntimeData() {}
};

// One application of an effect to a target (PFXTargetSystem::SpawnParamaters, spelled so).
struct PFXTargetSpawnParamaters {
    // The pooled effect template.
    Kelbrin::EntityComponent* Prefab = nullptr;
    // How many of the target's points receive one.
    std::int32_t SpawnCountMax = 0;
};

class PFXTargetComponentGroup final
    : public Kelbrin::ComponentGroup<PFXTargetComponentGroup, PFXTargetComponent> {
    KELBRIN_GROUP(PFXTargetComponentGroup)
};

} // namespace Tavrilo
