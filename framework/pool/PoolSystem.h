// Hands out copies of entity templates and reuses a copy once its scene object has been switched off, so
// that frequent effects, drops and panels do not create and destroy scene objects. The pool only hands
// out: the taker places the entity and raises OnSpawnedEntity; whoever ends its life raises
// OnRemovedEntity, which switches it off here and so makes it free again. First system of the roster.
// Serves: OnSpawnEntityFromPool (published), OnRemovedEntity
// Raises: nothing
#pragma once

#include <unordered_map>
#include <vector>

#include "framework/ecs/EntityComponent.h"
#include "framework/systems/AGameSystem.h"
#include "platform/reflect/Handle.h"

namespace Kelbrin {

class PoolSystem final : public AGameSystem {
    KELBRIN_SYSTEM(PoolSystem)

public:
    // The log line for a request without a template.
    static constexpr const char* MISSING_TEMPLATE_MESSAGE = "生成するprefabの割り当てがありません";

    // Per template (keyed by the template's entity component): the template first, then the copies made
    // from it in order of creation. Copies are held by handle: a copy that went with an unloaded scene
    // reads missing and is dropped from its list.
    std::unordered_map<const EntityComponent*, std::vector<Platform::Handle<EntityComponent>>> pool;

    void SetupEvents() override;

    // A free copy of prefab switched on again, or a new copy (a root of the active scene, placed as the
    // template is stored, switched on, its entity built). Null, with a log line, when prefab is missing.
    Entity* OnSpawnEntityFromPool(EntityComponent* prefab);
    // Switches the entity's scene object off; a pooled copy is free from then on.
    void OnRemovedEntity(Entity& entity);

private:
    Entity* MakeCopy(EntityComponent& prefab, std::vector<Platform::Handle<EntityComponent>>& copies);
};

} // namespace Kelbrin
