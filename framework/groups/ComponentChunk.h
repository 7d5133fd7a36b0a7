// One chunk per group class: the group instances of every member entity, in paged storage that never
// moves an instance. Freed indices are reused last-in first-out; iteration visits indices in order and
// skips inactive instances.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "framework/FrameworkConfig.h"
#include "framework/ecs/Entity.h"
#include "platform/math/Vec3.h"

namespace Kelbrin {

// The chunk as the entity manager sees it, whatever its group class.
class ComponentChunk {
public:
    ComponentChunk(std::int32_t slotID, const ComponentBits& bits) : groupSlotID(slotID), targetBits(bits) {}
    virtual ~ComponentChunk() = default;

    const std::int32_t groupSlotID;
    // The component bits an entity needs to be a member.
    const ComponentBits targetBits;

    // Joins the entity if it holds the group's target bits.
    virtual void AddEntity(Entity& entity) = 0;
    // Frees the entity's instance. An unpaired removal (removed twice, or never added) changes nothing.
    virtual void RemoveEntity(Entity& entity) = 0;
    bool IsTarget(const Entity& entity) const { return IsTarget(entity.bits); }
    // Whether an entity holding bits would be a member.
    bool IsTarget(const ComponentBits& bits) const { return (targetBits & ~bits).none(); }
    virtual std::int32_t GetEntityNumbers() const = 0;
    // Active members within distance of position (boundary included), in index order.
    virtual std::vector<Entity*> GetEntityCloseToPoint(Platform::Vec3 position, float distance) const = 0;
    // The active member nearest to position (ties: lowest index), or null.
    virtual Entity* GetClosestEntityToPoint(Platform::Vec3 position) const = 0;
    virtual Entity* GetFirstEntity() const = 0;
    // Whether the entity holds an active instance here.
    virtual bool IsMember(const Entity& entity) const = 0;
    virtual void OnDestroy() = 0;
};

template <class T> class TypedComponentChunk final : public ComponentChunk {
public:
    explicit TypedComponentChunk(std::int32_t slotID) : ComponentChunk(slotID, T::GetTargetBits()) {}

    void AddEntity(Entity& entity) override;
    void RemoveEntity(Entity& entity) override;
    std::int32_t GetEntityNumbers() const override {
        return static_cast<std::int32_t>(count_ - bannedIndex_.size());
    }
    std::vector<Entity*> GetEntityCloseToPoint(Platform::Vec3 position, float distance) const override;
    Entity* GetClosestEntityToPoint(Platform::Vec3 position) const override;
    Entity* GetFirstEntity() const override;
    void OnDestroy() override {
        pages_.clear();
        bannedIndex_.clear();
        count_ = 0;
    }

    // Visits the instances present when the pass began, in index order, skipping inactive ones.
    template <class F> void Iterate(F&& callback) {
        const std::size_t count = count_;
        for (std::size_t p = 0; p * CHUNK_PAGE_SIZE < count; ++p) {
            T* page = pages_[p].get();
            const std::size_t end = std::min(CHUNK_PAGE_SIZE, count - p * CHUNK_PAGE_SIZE);
            for (std::size_t i = 0; i < end; ++i) {
                if (page[i].isActivated) {
                    callback(page[i]);
                }
            }
        }
    }
    // Like Iterate, but re-reads the count before every step, so appended members are visited too.
    template <class F> void Iterate(F&& callback, float deltaTime) {
        for (std::size_t i = 0; i < count_; ++i) {
            T& g = At(i);
            if (g.isActivated) {
                callback(g, deltaTime);
            }
        }
    }
    // Re-reads the count before every step; stops after the first call that returns false.
    template <class F> void IterateIf(F&& function) {
        for (std::size_t i = 0; i < count_; ++i) {
            T& g = At(i);
            if (g.isActivated && !function(g)) {
                return;
            }
        }
    }

    // The instance at an index (active or not); for tests and inspection.
    T& At(std::size_t index) const { return pages_[index / CHUNK_PAGE_SIZE][index % CHUNK_PAGE_SIZE]; }
    std::size_t InstanceCount() const { return count_; }

    // Whether the entity holds an active instance here (its slot index points at an instance of its own).
    bool IsMember(const Entity& entity) const override;

private:
    std::vector<std::unique_ptr<T[]>> pages_;
    std::size_t count_ = 0;
    std::vector<std::int32_t> bannedIndex_;
};

template <class T> void TypedComponentChunk<T>::AddEntity(Entity& entity) {
    if (!IsTarget(entity)) {
        return;
    }
    auto& slot = entity.groupIds[static_cast<std::size_t>(groupSlotID)];
    KELBRIN_ASSERT(!IsMember(entity), "an entity was registered twice without a removal between "
                                      "(OnSpawnedEntity raised again for an entity still in its groups)");
    if (!bannedIndex_.empty()) {
        const std::int32_t i = bannedIndex_.back();
        T& g = At(static_cast<std::size_t>(i));
        g.entity = &entity;
        slot = i;
        g.isActivated = true;
        g.Init(entity);
        bannedIndex_.pop_back();
        return;
    }
    if (count_ == pages_.size() * CHUNK_PAGE_SIZE) {
        pages_.push_back(std::make_unique<T[]>(CHUNK_PAGE_SIZE));
    }
    T& g = At(count_);
    g = T::CloneModel(entity);
    g.entity = &entity;
    slot = static_cast<std::int32_t>(count_);
    ++count_;
}

template <class T> void TypedComponentChunk<T>::RemoveEntity(Entity& entity) {
    if (!IsTarget(entity) || !IsMember(entity)) {
        return;
    }
    const std::int32_t i = entity.groupIds[static_cast<std::size_t>(groupSlotID)];
    At(static_cast<std::size_t>(i)).isActivated = false;
    bannedIndex_.push_back(i);
}

template <class T> bool TypedComponentChunk<T>::IsMember(const Entity& entity) const {
    const std::int32_t i = entity.groupIds[static_cast<std::size_t>(groupSlotID)];
    if (i < 0 || static_cast<std::size_t>(i) >= count_) {
        return false;
    }
    const T& g = At(static_cast<std::size_t>(i));
    return g.isActivated && g.entity == &entity;
}

template <class T>
std::vector<Entity*> TypedComponentChunk<T>::GetEntityCloseToPoint(Platform::Vec3 position,
                                                                   float distance) const {
    std::vector<Entity*> found;
    const float limit = distance * distance;
    for (std::size_t i = 0; i < count_; ++i) {
        const T& g = At(i);
        if (g.isActivated &&
            Platform::Vec3::SqrDistance(g.entity->transform->Position(), position) <= limit) {
            found.push_back(g.entity);
        }
    }
    return found;
}

template <class T> Entity* TypedComponentChunk<T>::GetClosestEntityToPoint(Platform::Vec3 position) const {
    Entity* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < count_; ++i) {
        const T& g = At(i);
        if (!g.isActivated) {
            continue;
        }
        const float d = Platform::Vec3::SqrDistance(g.entity->transform->Position(), position);
        if (d < bestDistance) {
            bestDistance = d;
            best = g.entity;
        }
    }
    return best;
}

template <class T> Entity* TypedComponentChunk<T>::GetFirstEntity() const {
    for (std::size_t i = 0; i < count_; ++i) {
        if (At(i).isActivated) {
            return At(i).entity;
        }
    }
    return nullptr;
}

} // namespace Kelbrin
