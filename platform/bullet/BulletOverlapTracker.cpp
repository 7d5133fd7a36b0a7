// Each step: collect the pairs that overlap now (one per collider pair), sorted by key; walk them
// against last step's sorted pairs to find exits and enters; remember the new set (a pair that goes on
// keeps its entry, so only an entering pair reads its colliders' handles); then deliver, exits first.
// Contact data is copied out before any callback runs, since callbacks may remove colliders and with
// them their manifolds.
#include "platform/bullet/BulletOverlapTracker.h"

#include <algorithm>

#include "platform/bullet/BulletCollider.h"
#include "platform/bullet/BulletConvert.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/scene/SceneObject.h"

namespace Platform::BulletBackend {

namespace {

// The first serial fills the high half, so keys sort by a, then by b: (3, 7) gives 3 * 2^32 + 7.
// Callers pass the lower serial first, so that a pair has one key whichever way round Bullet names
// it.
std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
    return (static_cast<std::uint64_t>(a) << 32) | b;
}

bool HasPenetratingPoint(const btPersistentManifold& m) {
    for (int i = 0; i < m.getNumContacts(); ++i) {
        // Bullet also keeps points whose surfaces are still slightly apart, with a distance above
        // 0, so having a point does not yet mean overlapping.
        if (m.getContactPoint(i).getDistance() < 0.0f) {
            return true;
        }
    }
    return false;
}

bool TakesPart(const Collider* c) {
    return c != nullptr && c->IsInWorld();
}

Vec3 BodyVelocity(const Collider& c) {
    const PhysicsBody* body = c.AttachedBody();
    return body != nullptr ? body->Velocity() : Vec3::Zero();
}

} // namespace

// Has to run before the engine's step, as it records which pairs are at rest; Update uses that
// afterwards. A pair is frozen when both objects are inactive and neither was reported as touched,
// so its overlap cannot have changed and need not be read again.
void BulletOverlapTracker::BeginStep(btDispatcher& dispatcher) {
    std::sort(touched_.begin(), touched_.end());
    const auto untouched = [this](const btCollisionObject* o) {
        return touched_.empty() || !std::binary_search(touched_.begin(), touched_.end(), o);
    };
    const auto resting = [&untouched](const btCollisionObject* a, const btCollisionObject* b) {
        return !a->isActive() && !b->isActive() && untouched(a) && untouched(b);
    };
    for (Pair& p : pairs_) {
        p.frozen = resting(p.body0, p.body1);
    }
    // Kept by manifold index, so that IsFrozen can look an entry up directly.
    atStart_.resize(static_cast<std::size_t>(dispatcher.getNumManifolds()));
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* body0 = m->getBody0();
        const btCollisionObject* body1 = m->getBody1();
        const bool frozen = resting(body0, body1);
        atStart_[static_cast<std::size_t>(i)] = {m, body0, body1, frozen};
        // Triggers never sleep, so a frozen manifold has none.
        if (!frozen && (!body0->hasContactResponse() || !body1->hasContactResponse()) &&
            HasPenetratingPoint(*m)) {
            // Drops the penetrating points of the last step, so that they cannot hold a trigger
            // pair together after its objects have parted.
            m->clearManifold();
        }
    }
    // Changes reported from here on, those from callbacks included, count for the next step.
    touched_.clear();
}

void BulletOverlapTracker::Update(btDispatcher& dispatcher) {
    ReadPairs(dispatcher);
    BuildEvents();
    // Swapped before any callback runs, so that a DropPairsOf called from one edits the new set.
    // The events hold their own copies of the pairs.
    pairs_.swap(next_);
    for (const Event& e : events_) {
        Deliver(e);
    }
    events_.clear();
}

// Forgets the pairs without an exit event. The serial may sit in either half of the key; the rest
// stay sorted, as BuildEvents needs.
void BulletOverlapTracker::DropPairsOf(std::uint32_t serial) {
    pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(),
                                [serial](const Pair& p) {
                                    return static_cast<std::uint32_t>(p.key >> 32) == serial ||
                                           static_cast<std::uint32_t>(p.key) == serial;
                                }),
                 pairs_.end());
}

bool BulletOverlapTracker::IsFrozen(int index, const btPersistentManifold& manifold) const {
    const auto i = static_cast<std::size_t>(index);
    if (i >= atStart_.size()) {
        return false;
    }
    const ManifoldAtStart& start = atStart_[i];
    // Bullet may move manifolds to other indices or reuse them during the step, so manifold and
    // bodies must all match. A mismatch merely means that the manifold is read in the ordinary
    // way.
    return start.frozen && start.manifold == &manifold && start.body0 == manifold.getBody0() &&
           start.body1 == manifold.getBody1();
}

void BulletOverlapTracker::ReadPairs(btDispatcher& dispatcher) {
    seen_.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if (m->getNumContacts() == 0 || IsFrozen(i, *m)) {
            continue;
        }
        // The first point stands for the whole manifold: its child indices pick the solids when a
        // body has a compound shape.
        const btManifoldPoint& first = m->getContactPoint(0);
        BulletCollider* c0 = ResolveCollider(*m->getBody0(), first.m_index0);
        BulletCollider* c1 = ResolveCollider(*m->getBody1(), first.m_index1);
        if (c0 == nullptr || c1 == nullptr || c0 == c1) {
            continue;
        }
        const bool isTrigger = c0->isTrigger || c1->isTrigger;
        // Triggers need real penetration, while for two solid colliders any contact point is
        // enough.
        if (isTrigger && !HasPenetratingPoint(*m)) {
            continue;
        }
        // A is the collider registered first. Which side Bullet had it on is kept, since positions
        // and normals must be turned to match.
        const bool aIsBody0 = c0->serial < c1->serial;
        const BulletCollider* a = aIsBody0 ? c0 : c1;
        const BulletCollider* b = aIsBody0 ? c1 : c0;
        seen_.push_back(
            {PairKey(a->serial, b->serial), static_cast<std::uint32_t>(i), a, b, m, isTrigger, aIsBody0});
    }
    std::sort(seen_.begin(), seen_.end(), [](const Seen& x, const Seen& y) {
        // A pair of colliders can have several manifolds. The lowest index sorts first and is the
        // one unique keeps: of manifolds 2 and 5, manifold 2 stays.
        return x.key != y.key ? x.key < y.key : x.order < y.order;
    });
    seen_.erase(
        std::unique(seen_.begin(), seen_.end(), [](const Seen& x, const Seen& y) { return x.key == y.key; }),
        seen_.end());
}

// Merges two lists sorted by key. With keys 2 and 5 before and 5 and 8 now, 2 exits, 5 goes on and
// 8 enters. next_ is filled in key order too, so the following step can merge against it.
void BulletOverlapTracker::BuildEvents() {
    std::vector<Event> enters;
    next_.clear();
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < pairs_.size() || j < seen_.size()) {
        if (j == seen_.size() || (i < pairs_.size() && pairs_[i].key < seen_[j].key)) {
            const Pair& gone = pairs_[i++];
            // ReadPairs skips frozen manifolds, so a frozen pair missing from seen_ has not ended.
            if (gone.frozen) {
                next_.push_back(gone);
            } else {
                events_.push_back({false, gone, {}, {}, {}});
            }
            continue;
        }
        if (i < pairs_.size() && pairs_[i].key == seen_[j].key) {
            // Goes on; remember the manifold it was read from this time.
            const Seen& s = seen_[j++];
            next_.push_back(pairs_[i++]);
            next_.back().manifold = s.manifold;
            next_.back().body0 = s.manifold->getBody0();
            next_.back().body1 = s.manifold->getBody1();
            continue;
        }
        const Seen& s = seen_[j++];
        next_.push_back({s.key, s.a->collider, s.b->collider, s.isTrigger, s.manifold, s.aIsBody0,
                         s.manifold->getBody0(), s.manifold->getBody1()});
        Event e{true, next_.back(), {}, {}, {}};
        const Collider* a = e.pair.a.Get();
        const Collider* b = e.pair.b.Get();
        // Trigger callbacks get just the other collider, so contacts and velocities are gathered
        // for solid pairs alone.
        if (!e.pair.isTrigger && a != nullptr && b != nullptr) {
            const btPersistentManifold& m = *e.pair.manifold;
            // Bullet's normal points from body1 towards body0; ours from the other side towards A.
            const float towardsA = e.pair.aIsBody0 ? 1.0f : -1.0f;
            for (int k = 0; k < m.getNumContacts(); ++k) {
                const btManifoldPoint& p = m.getContactPoint(k);
                const btVector3 onA = e.pair.aIsBody0 ? p.getPositionWorldOnA() : p.getPositionWorldOnB();
                e.contacts.push_back({FromBt(onA), FromBt(p.m_normalWorldOnB) * towardsA, p.getDistance()});
            }
            // Taken now, so that a callback that changes a velocity does not alter what later
            // events report.
            e.velocityA = BodyVelocity(*a);
            e.velocityB = BodyVelocity(*b);
        }
        enters.push_back(std::move(e));
    }
    // Enters were held back so that they follow every exit; both groups keep their key order.
    for (Event& e : enters) {
        events_.push_back(std::move(e));
    }
}

void BulletOverlapTracker::Deliver(const Event& e) const {
    Collider* a = e.pair.a.Get();
    Collider* b = e.pair.b.Get();
    for (int side = 0; side < 2; ++side) {
        Collider* self = side == 0 ? a : b;
        Collider* other = side == 0 ? b : a;
        // Checked again for the second side, as the first side's callbacks may have removed either
        // collider; the second side then hears nothing.
        if (!TakesPart(self) || !TakesPart(other)) {
            return;
        }
        Collision collision;
        if (!e.pair.isTrigger) {
            collision.collider = self;
            collision.other = other;
            collision.otherBody = other->AttachedBody();
            // Own velocity minus the other's: with A at 3 and B at 1 along an axis, A is told 2
            // and B is told -2.
            collision.relativeVelocity = side == 0 ? e.velocityA - e.velocityB : e.velocityB - e.velocityA;
            collision.contacts = e.contacts;
            for (ContactPoint& p : collision.contacts) {
                // Stored normals point towards A, so B's copy is flipped to point towards B.
                p.normal = side == 0 ? p.normal : -p.normal;
            }
        }
        SceneObject& object = self->GetSceneObject();
        // The count and both colliders are checked before each call, since a callback may remove
        // behaviours or take a collider out of the world.
        for (int i = 0; i < object.BehaviourCount() && TakesPart(self) && TakesPart(other); ++i) {
            Behaviour& behaviour = object.BehaviourAt(i);
            if (e.pair.isTrigger) {
                e.enter ? behaviour.OnTriggerEnter(*other) : behaviour.OnTriggerExit(*other);
            } else {
                e.enter ? behaviour.OnCollisionEnter(collision) : behaviour.OnCollisionExit(collision);
            }
        }
    }
}

} // namespace Platform::BulletBackend
