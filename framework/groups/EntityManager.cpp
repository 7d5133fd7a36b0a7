/*
 * Routes spawned and removed entities to the group chunks whose target bits they hold. The
 * constructor creates the chunks and then subscribes to the bus; the event handlers and
 * IsRegistered all get their chunk list from ChunksFor, which caches one list per bit set. Lists
 * are chosen by bits alone, so an entity must still hold its spawn-time bits when it is removed,
 * or its instances are looked for in other chunks.
 */
#include "framework/groups/EntityManager.h"

#include <numeric>

namespace Kelbrin {

namespace {

std::vector<std::int32_t> EverySlot() {
    std::vector<std::int32_t> slots(static_cast<std::size_t>(ECSDefinition::ComponentGroupCount));
    std::iota(slots.begin(), slots.end(), 0);
    return slots;
}

} // namespace

EntityManager::EntityManager(GameEvent& gameEvent) : EntityManager(gameEvent, EverySlot()) {}

EntityManager::EntityManager(GameEvent& gameEvent, const std::vector<std::int32_t>& slots)
    : groupNumbers(ECSDefinition::ComponentGroupCount),
      componentChunks_(static_cast<std::size_t>(groupNumbers)) {
    for (const std::int32_t slot : slots) {
        KELBRIN_ASSERT(slot >= 0 && slot < groupNumbers, "a group slot outside the registry");
        componentChunks_[static_cast<std::size_t>(slot)] = ECSDefinition::CreateChunk(slot);
    }
    // Subscribed after the chunks exist, because ChunksFor keeps the first list it works out for a
    // bit set.
    gameEvent.OnSpawnedEntity.Attach<&EntityManager::AddEntity>(this);
    gameEvent.OnRemovedEntity.Attach<&EntityManager::RemoveEntity>(this);
}

void EntityManager::AddEntity(Entity& entity) {
    for (ComponentChunk* chunk : ChunksFor(entity.bits)) {
        chunk->AddEntity(entity);
    }
}

void EntityManager::RemoveEntity(Entity& entity) {
    for (ComponentChunk* chunk : ChunksFor(entity.bits)) {
        chunk->RemoveEntity(entity);
    }
}

bool EntityManager::IsRegistered(const Entity& entity) {
    for (const ComponentChunk* chunk : ChunksFor(entity.bits)) {
        if (chunk->IsMember(entity)) {
            return true;
        }
    }
    return false;
}

const std::vector<ComponentChunk*>& EntityManager::ChunksFor(const ComponentBits& bits) {
    if (last_ != nullptr && last_->first == bits) {
        return last_->second;
    }
    const auto found = chunksByBits_.find(bits);
    if (found != chunksByBits_.end()) {
        last_ = &*found;
        return found->second;
    }
    std::vector<ComponentChunk*> chunks;
    for (const auto& chunk : componentChunks_) {
        // With target bits 001, an entity holding 101 matches (001 & 010 is 0), while one holding
        // 100 does not (001 & 011 is 001).
        if (chunk != nullptr && chunk->IsTarget(bits)) {
            chunks.push_back(chunk.get());
        }
    }
    // An empty list is cached too, so entities without a group are scanned for only once per bit
    // set.
    last_ = &*chunksByBits_.emplace(bits, std::move(chunks)).first;
    return last_->second;
}

// Empties the chunks but keeps the chunk objects, so the pointers cached in chunksByBits_ stay
// valid.
void EntityManager::OnDestroy() {
    for (auto& chunk : componentChunks_) {
        if (chunk != nullptr) {
            chunk->OnDestroy();
        }
    }
}

} // namespace Kelbrin
