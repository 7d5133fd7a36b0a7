// The chunks of the group classes, one per slot, and the queries systems run over them. Subscribes to
// OnSpawnedEntity and OnRemovedEntity before any system, so a system's handler finds an entity already in
// its groups (spawn) or already gone (removal).
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/ecs/ECSDefinition.h"
#include "framework/event/GameEvent.h"
#include "framework/groups/ComponentChunk.h"

namespace Kelbrin {

class EntityManager {
public:
    // A chunk for every registered group class.
    explicit EntityManager(GameEvent& gameEvent);
    // Chunks for the given group slots only, for a world that runs a few systems (benchmarks, tests). The
    // other slots have no chunk; asking for one of them is an error.
    EntityManager(GameEvent& gameEvent, const std::vector<std::int32_t>& slots);

    std::int32_t groupNumbers = 0;

    // AddEntity / RemoveEntity on every chunk whose group the entity's component bits make it a member
    // of, in slot order: the chunks that would act if each one were asked, in the same order, without
    // asking the others.
    void AddEntity(Entity& entity);
    void RemoveEntity(Entity& entity);
    // Whether the entity is a member of any of the groups its components make it a target of.
    bool IsRegistered(const Entity& entity);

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
        return static_cast<TypedComponentChunk<T>&>(ChunkAt(ECSDefinition::GetComponentGroupIDSlot<T>()));
    }
    ComponentChunk& ChunkAt(std::int32_t slot) const {
        ComponentChunk* chunk = componentChunks_[static_cast<std::size_t>(slot)].get();
        KELBRIN_ASSERT(chunk != nullptr, "this entity manager was built without the group's chunk");
        return *chunk;
    }

    void OnDestroy();

private:
    // The chunks whose target bits all lie within bits, in slot order. Worked out for the first entity
    // with these bits and kept: the chunks are fixed at construction and membership depends on the bits
    // alone. Map entries never move, so a list stays valid while a registration made from inside a
    // chunk's AddEntity adds another.
    const std::vector<ComponentChunk*>& ChunksFor(const ComponentBits& bits);

    // Indexed by slot; null for a slot built without a chunk.
    std::vector<std::unique_ptr<ComponentChunk>> componentChunks_;
    std::unordered_map<ComponentBits, std::vector<ComponentChunk*>> chunksByBits_;
    // The entry found last: registrations come in runs of one kind (a pool handing out copies).
    const std::pair<const ComponentBits, std::vector<ComponentChunk*>>* last_ = nullptr;
};

} // namespace Kelbrin
