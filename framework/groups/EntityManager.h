// The chunks of all group classes, one per slot, and the queries systems run over them. Subscribes to
// OnSpawnedEntity and OnRemovedEntity before any system, so a system's handler finds an entity already in
// its groups (spawn) or already gone (removal).
#pragma once

#include <memory>
#include <vector>

#include "framework/ecs/ECSDefinition.h"
#include "framework/event/GameEvent.h"
#include "framework/groups/ComponentChunk.h"

namespace Kelbrin {

class EntityManager {
public:
    explicit EntityManager(GameEvent& gameEvent);

    std::int32_t groupNumbers = 0;

    // AddEntity / RemoveEntity on every chunk, in slot order.
    void AddEntity(Entity& entity);
    void RemoveEntity(Entity& entity);

    template <class T> std::int32_t GetEntityNumbers() const { return Chunk<T>().GetEntityNumbers(); }
    template <class T, class F> void Foreach(F&& callback) { Chunk<T>().Iterate(std::forward<F>(callback)); }
    template <class T, class F> void ForeachIf(F&& function) {
        Chunk<T>().IterateIf(std::forward<F>(function));
    }
    template <class T, class F> void Foreach(F&& callback, float deltaTime) {
        Chunk<T>().Iterate(std::forward<F>(callback), deltaTime);
    }
    template <class T> Entity* GetFirst() const { return Chunk<T>().GetFirstEntity(); }
    template <class T>
    std::vector<Entity*> GetEntitiesCloseToPoint(Platform::Vec3 position, float distance) const {
        return Chunk<T>().GetEntityCloseToPoint(position, distance);
    }
    template <class T> Entity* GetClosestEntityToPoint(Platform::Vec3 position) const {
        return Chunk<T>().GetClosestEntityToPoint(position);
    }
    // The chunk of group class T.
    template <class T> TypedComponentChunk<T>& Chunk() const {
        return static_cast<TypedComponentChunk<T>&>(
            *componentChunks_[static_cast<std::size_t>(ECSDefinition::GetComponentGroupIDSlot<T>())]);
    }
    ComponentChunk& ChunkAt(std::int32_t slot) const {
        return *componentChunks_[static_cast<std::size_t>(slot)];
    }

    void OnDestroy();

private:
    std::vector<std::unique_ptr<ComponentChunk>> componentChunks_;
};

} // namespace Kelbrin
