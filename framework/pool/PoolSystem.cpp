/*
 * Keeps a list of copies for each entity template and answers a spawn request with a switched-off
 * copy or a fresh one. Whether a copy is free is read from its scene object's active flag alone,
 * so there is no second list to keep in step, and the removal handler only has to switch the
 * object off.
 */
#include "framework/pool/PoolSystem.h"

#include <algorithm>

#include "framework/FrameworkConfig.h"
#include "framework/event/GameEvent.h"
#include "platform/Services.h"
#include "platform/log/Log.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/TreeCopy.h"

namespace Kelbrin {

void PoolSystem::SetupEvents() {
    gameEvent->OnSpawnEntityFromPool.Publish<&PoolSystem::OnSpawnEntityFromPool>(this);
    gameEvent->OnRemovedEntity.Attach<&PoolSystem::OnRemovedEntity>(this);
}

Entity* PoolSystem::OnSpawnEntityFromPool(EntityComponent* prefab) {
    KELBRIN_ASSERT(services != nullptr && services->scenes != nullptr, "the pool needs the scene manager");
    if (prefab == nullptr) {
        if (services->log != nullptr) {
            services->log->Info(MISSING_TEMPLATE_MESSAGE);
        }
        return nullptr;
    }
    // One lookup both finds and inserts. A new list gets the template in slot 0, which is why the
    // search below starts at 1.
    auto [it, isNew] = pool.try_emplace(prefab);
    std::vector<Platform::Handle<EntityComponent>>& copies = it->second;
    if (isNew) {
        copies.emplace_back(prefab);
        return MakeCopy(*prefab, copies);
    }
    // The first element is the template itself, never handed out.
    copies.erase(std::remove_if(copies.begin() + 1, copies.end(), [](const auto& c) { return !c; }),
                 copies.end());
    // Missing handles were erased just above, so each copies[i] reached here can be dereferenced.
    for (std::size_t i = 1; i < copies.size(); ++i) {
        Platform::SceneObject& object = copies[i]->GetSceneObject();
        if (!object.ActiveSelf()) {
            object.SetActive(true);
            return copies[i]->owner;
        }
    }
    return MakeCopy(*prefab, copies);
}

void PoolSystem::OnRemovedEntity(Entity& entity) {
    entity.gameObject->SetActive(false);
}

Entity* PoolSystem::MakeCopy(EntityComponent& prefab,
                             std::vector<Platform::Handle<EntityComponent>>& copies) {
    Platform::TreeCopy copy(prefab.GetSceneObject());
    EntityComponent* holder = copy.CopyOf(&prefab);
    std::unique_ptr<Platform::SceneObject> root = copy.TakeRoot();
    // A copy of a switched-off template must still come out switched on, or the next request would
    // take it for a free one.
    root->SetActive(true);
    Platform::ObjectTemplate::Place(std::move(root), *services->scenes, nullptr);
    copies.emplace_back(holder);
    return holder->ToEntity();
}

} // namespace Kelbrin
