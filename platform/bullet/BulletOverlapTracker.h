// The overlap set of collider pairs, read after each step from the dispatcher's contact manifolds, and
// the enter/exit callbacks that its changes produce. A pair with a trigger on either side overlaps while
// a manifold of it holds a penetrating point; two solid colliders touch while a manifold holds any point.
// Pairs are keyed by the two colliders' registration serials, which fixes the dispatch order.
// The engine runs no collision detection between two objects that are both inactive (asleep or static),
// so such a pair keeps last step's state: it is neither read again nor dropped, unless the world changed
// one of the two objects since (Touched), which a hub full of resting things would otherwise pay for
// every step.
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
    // The world moved, reshaped or re-added this engine object without waking it; its pairs are read
    // again at the next Update.
    void Touched(const btCollisionObject& object) { touched_.push_back(&object); }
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
        // The engine objects of the manifold's two sides.
        const btCollisionObject* body0 = nullptr;
        const btCollisionObject* body1 = nullptr;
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
    // Both objects inactive and untouched: the engine left their pair as it was.
    bool IsFrozen(const btCollisionObject& a, const btCollisionObject& b) const;
    void Deliver(const Event& e) const;

    std::vector<Pair> pairs_;
    std::vector<Seen> seen_;
    std::vector<Pair> next_;
    std::vector<Event> events_;
    // Sorted at each Update, emptied after it.
    std::vector<const btCollisionObject*> touched_;
};

} // namespace Platform::BulletBackend
