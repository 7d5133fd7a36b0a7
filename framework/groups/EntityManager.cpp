#include "framework/groups/EntityManager.h"

namespace Kelbrin {

EntityManager::EntityManager(GameEvent& gameEvent) : groupNumbers(ECSDefinition::ComponentGroupCount) {
    componentChunks_.reserve(static_cast<std::size_t>(groupNumbers));
    for (std::int32_t slot = 0; slot < groupNumbers; ++slot) {
        componentChunks_.push_back(ECSDefinition::CreateChunk(slot));
    }
    gameEvent.OnSpawnedEntity.Attach<&EntityManager::AddEntity>(this);
    gameEvent.OnRemovedEntity.Attach<&EntityManager::RemoveEntity>(this);
}

void EntityManager::AddEntity(Entity& entity) {
    for (auto& chunk : componentChunks_) {
        chunk->AddEntity(entity);
    }
}

void EntityManager::RemoveEntity(Entity& entity) {
    for (auto& chunk : componentChunks_) {
        chunk->RemoveEntity(entity);
    }
}

void EntityManager::OnDestroy() {
    for (auto& chunk : componentChunks_) {
        chunk->OnDestroy();
    }
}

} // namespace Kelbrin
