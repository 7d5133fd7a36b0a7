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

std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
    return (static_cast<std::uint64_t>(a) << 32) | b;
}

bool HasPenetratingPoint(const btPersistentManifold& m) {
    for (int i = 0; i < m.getNumContacts(); ++i) {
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

void BulletOverlapTracker::Update(btDispatcher& dispatcher) {
    std::sort(touched_.begin(), touched_.end());
    ReadPairs(dispatcher);
    BuildEvents();
    touched_.clear();
    pairs_.swap(next_);
    for (Pair& p : pairs_) {
        p.manifold = nullptr;
    }
    for (const Event& e : events_) {
        Deliver(e);
    }
    events_.clear();
}

void BulletOverlapTracker::ForgetTriggerPoints(btDispatcher& dispatcher) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if ((!m->getBody0()->hasContactResponse() || !m->getBody1()->hasContactResponse()) &&
            HasPenetratingPoint(*m)) {
            m->clearManifold();
        }
    }
}

void BulletOverlapTracker::DropPairsOf(std::uint32_t serial) {
    pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(),
                                [serial](const Pair& p) {
                                    return static_cast<std::uint32_t>(p.key >> 32) == serial ||
                                           static_cast<std::uint32_t>(p.key) == serial;
                                }),
                 pairs_.end());
}

bool BulletOverlapTracker::IsFrozen(const btCollisionObject& a, const btCollisionObject& b) const {
    return !a.isActive() && !b.isActive() && !std::binary_search(touched_.begin(), touched_.end(), &a) &&
           !std::binary_search(touched_.begin(), touched_.end(), &b);
}

void BulletOverlapTracker::ReadPairs(btDispatcher& dispatcher) {
    seen_.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if (m->getNumContacts() == 0 || IsFrozen(*m->getBody0(), *m->getBody1())) {
            continue;
        }
        const btManifoldPoint& first = m->getContactPoint(0);
        BulletCollider* c0 = ResolveCollider(*m->getBody0(), first.m_index0);
        BulletCollider* c1 = ResolveCollider(*m->getBody1(), first.m_index1);
        if (c0 == nullptr || c1 == nullptr || c0 == c1) {
            continue;
        }
        const bool isTrigger = c0->isTrigger || c1->isTrigger;
        if (isTrigger && !HasPenetratingPoint(*m)) {
            continue;
        }
        const bool aIsBody0 = c0->serial < c1->serial;
        const BulletCollider* a = aIsBody0 ? c0 : c1;
        const BulletCollider* b = aIsBody0 ? c1 : c0;
        seen_.push_back(
            {PairKey(a->serial, b->serial), static_cast<std::uint32_t>(i), a, b, m, isTrigger, aIsBody0});
    }
    std::sort(seen_.begin(), seen_.end(), [](const Seen& x, const Seen& y) {
        return x.key != y.key ? x.key < y.key : x.order < y.order;
    });
    seen_.erase(
        std::unique(seen_.begin(), seen_.end(), [](const Seen& x, const Seen& y) { return x.key == y.key; }),
        seen_.end());
}

void BulletOverlapTracker::BuildEvents() {
    std::vector<Event> enters;
    next_.clear();
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < pairs_.size() || j < seen_.size()) {
        if (j == seen_.size() || (i < pairs_.size() && pairs_[i].key < seen_[j].key)) {
            const Pair& gone = pairs_[i++];
            if (IsFrozen(*gone.body0, *gone.body1)) {
                next_.push_back(gone);
            } else {
                events_.push_back({false, gone, {}, {}, {}});
            }
            continue;
        }
        if (i < pairs_.size() && pairs_[i].key == seen_[j].key) {
            next_.push_back(pairs_[i++]);
            ++j;
            continue;
        }
        const Seen& s = seen_[j++];
        next_.push_back({s.key, s.a->collider, s.b->collider, s.isTrigger, s.manifold, s.aIsBody0,
                         s.manifold->getBody0(), s.manifold->getBody1()});
        Event e{true, next_.back(), {}, {}, {}};
        const Collider* a = e.pair.a.Get();
        const Collider* b = e.pair.b.Get();
        if (!e.pair.isTrigger && a != nullptr && b != nullptr) {
            const btPersistentManifold& m = *e.pair.manifold;
            // Bullet's normal points from body1 towards body0; ours from the other side towards A.
            const float towardsA = e.pair.aIsBody0 ? 1.0f : -1.0f;
            for (int k = 0; k < m.getNumContacts(); ++k) {
                const btManifoldPoint& p = m.getContactPoint(k);
                const btVector3 onA = e.pair.aIsBody0 ? p.getPositionWorldOnA() : p.getPositionWorldOnB();
                e.contacts.push_back({FromBt(onA), FromBt(p.m_normalWorldOnB) * towardsA, p.getDistance()});
            }
            e.velocityA = BodyVelocity(*a);
            e.velocityB = BodyVelocity(*b);
        }
        enters.push_back(std::move(e));
    }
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
        if (!TakesPart(self) || !TakesPart(other)) {
            return;
        }
        Collision collision;
        if (!e.pair.isTrigger) {
            collision.collider = self;
            collision.other = other;
            collision.otherBody = other->AttachedBody();
            collision.relativeVelocity = side == 0 ? e.velocityA - e.velocityB : e.velocityB - e.velocityA;
            collision.contacts = e.contacts;
            for (ContactPoint& p : collision.contacts) {
                p.normal = side == 0 ? p.normal : -p.normal;
            }
        }
        SceneObject& object = self->GetSceneObject();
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
