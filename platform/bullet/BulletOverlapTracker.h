// The overlap set of collider pairs, read after each step from the dispatcher's contact manifolds, and
// the enter/exit callbacks that its changes produce. A pair with a trigger on either side overlaps while
// a manifold of it holds a penetrating point; two solid colliders touch while a manifold holds any point.
// Pairs are keyed by the two colliders' registration serials, which fixes the dispatch order.
// The engine runs no collision detection between two objects that are both inactive (asleep or static)
// when a step begins, so their manifolds leave that step as they were: such a pair keeps last step's
// state, neither read again nor dropped, unless the world changed one of the two objects since the last
// step (Touched). A hub full of resting things would otherwise pay for all of them every step.
#pragma once

#include <cstdint>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/reflect/Handle.h"

namespace Platform::BulletBackend {

struct BulletCollider;

class BulletOverlapTracker {
public:
    // Before a step: empties the penetrating manifolds of pairs with a trigger (nothing pushes such pairs
    // apart, so Bullet would keep points from deep inside a volume long after the shapes separated; the
    // step's collision detection then leaves only points of the poses it tests), and notes the manifolds
    // the step will leave as they are.
    void BeginStep(btDispatcher& dispatcher);
    // After the step: reads its overlaps, then delivers exits and enters (in that order, each in pair
    // order).
    void Update(btDispatcher& dispatcher);
    // Forgets every pair of a collider leaving the world, without callbacks.
    void DropPairsOf(std::uint32_t serial);
    // The world moved, reshaped or re-added this engine object without waking it; its pairs are read
    // again after the next step.
    void Touched(const btCollisionObject& object) { touched_.push_back(&object); }
    std::size_t PairCount() const { return pairs_.size(); }

private:
    struct Pair {
        std::uint64_t key = 0;
        Handle<Collider> a;
        Handle<Collider> b;
        bool isTrigger = false;
        // First manifold seen for the pair when it was last read, with its two sides; read through only
        // for an entering pair, until the dispatch starts, and otherwise compared.
        const btPersistentManifold* manifold = nullptr;
        bool aIsBody0 = true;
        const btCollisionObject* body0 = nullptr;
        const btCollisionObject* body1 = nullptr;
        // Both sides inactive and untouched when the step began: the step leaves the pair as it was.
        bool frozen = false;
    };
    // What BeginStep saw at one index of the dispatcher's manifolds: the manifold, its two sides, and
    // whether the step leaves it as it was. The step may add and remove manifolds; an index whose entries
    // no longer match is simply read again.
    struct ManifoldAtStart {
        const btPersistentManifold* manifold = nullptr;
        const btCollisionObject* body0 = nullptr;
        const btCollisionObject* body1 = nullptr;
        bool frozen = false;
    };
    // A pair as read from this step's manifolds, before it is compared with the pairs of the last step;
    // order is the manifold's index, so that the first manifold of a pair is the one kept.
    struct Seen {
        std::uint64_t key = 0;
        std::uint32_t order = 0;
        const BulletCollider* a = nullptr;
        const BulletCollider* b = nullptr;
        const btPersistentManifold* manifold = nullptr;
        bool isTrigger = false;
        bool aIsBody0 = true;
    };
    struct Event {
        bool enter = false;
        Pair pair;
        std::vector<ContactPoint> contacts;
        Vec3 velocityA;
        Vec3 velocityB;
    };

    void ReadPairs(btDispatcher& dispatcher);
    void BuildEvents();
    // Whether the manifold at index of the dispatcher is one the step left as it was.
    bool IsFrozen(int index, const btPersistentManifold& manifold) const;
    void Deliver(const Event& e) const;

    std::vector<Pair> pairs_;
    std::vector<Seen> seen_;
    std::vector<Pair> next_;
    std::vector<Event> events_;
    // Since the last BeginStep, which sorts and empties it.
    std::vector<const btCollisionObject*> touched_;
    std::vector<ManifoldAtStart> atStart_;
};

} // namespace Platform::BulletBackend
