// The overlap set of collider pairs, read after each step from the dispatcher's contact manifolds, and
// the enter/exit callbacks that its changes produce. A pair with a trigger on either side overlaps while
// a manifold of it holds a penetrating point; two solid colliders touch while a manifold holds any point.
// Pairs are keyed by the two colliders' registration serials, which fixes the dispatch order.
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
    // Reads this step's overlaps, then delivers exits and enters (in that order, each in pair order).
    void Update(btDispatcher& dispatcher);
    // Empties the penetrating manifolds of pairs with a trigger before a step. Nothing pushes such pairs
    // apart, so Bullet would keep points from deep inside a volume long after the shapes separated; the
    // step's collision detection then leaves only points of the poses it tests.
    static void ForgetTriggerPoints(btDispatcher& dispatcher);
    // Forgets every pair of a collider leaving the world, without callbacks.
    void DropPairsOf(std::uint32_t serial);
    std::size_t PairCount() const { return pairs_.size(); }

private:
    struct Pair {
        std::uint64_t key = 0;
        Handle<Collider> a;
        Handle<Collider> b;
        bool isTrigger = false;
        // First manifold seen for the pair this step (contacts only; valid until the dispatch starts).
        const btPersistentManifold* manifold = nullptr;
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
    void Deliver(const Event& e) const;

    std::vector<Pair> pairs_;
    std::vector<Pair> current_;
    std::vector<Event> events_;
};

} // namespace Platform::BulletBackend
