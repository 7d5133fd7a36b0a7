// The physics world the game's bodies and colliders live in; a backend implements it. The runtime calls
// Step once per fixed step (0.02 s), after the fixed-step behaviours:
//   1. sync: objects moved by code since the last step push their pose to the engine (kinematic bodies
//      and static colliders are placed there, dynamic bodies are teleported keeping their velocity);
//      colliders whose object scale or shape changed are rebuilt;
//   2. the engine simulates exactly one step of dt (accumulated forces act once and clear);
//   3. dynamic bodies write their world pose back to their objects (children follow);
//   4. the overlap set of collider pairs is read from this step's collision detection and compared with
//      the previous step's: trigger enter/exit (a pair with a trigger on either side) and contact
//      enter/exit (two solid colliders) go to the behaviours of both colliders' own objects.
//
// Trigger and contact semantics the game relies on:
// - Events are per collider pair; the poses that count are the ones the step started from (after the
//   sync), so a teleport into and out of a volume between two steps reports nothing.
// - A pair needs a body (kinematic counts) on at least one side; the layer matrix decides the rest.
// - A collider that leaves the world (disabled, its object or an ancestor switched off, destroyed) drops
//   its pairs silently: neither side gets an exit. An object switched off inside a trigger therefore
//   stays listed by whoever counted its enter, which is why the game prunes inactive entries itself.
// - A collider that comes back (enabled, switched on) inside a volume gets a fresh enter at the end of
//   the next step, on both sides.
// - Within one dispatch, a callback whose collider (either side) was disabled, switched off or destroyed
//   by an earlier callback is skipped. Dispatch order: exits, then enters, each in pair order (the
//   colliders' registration order), so runs repeat exactly.
#pragma once

#include <optional>

#include "platform/math/Ray.h"
#include "platform/physics/LayerCollisionMatrix.h"
#include "platform/physics/PhysicsTypes.h"

namespace Platform {

class Collider;
class PhysicsBody;
class SceneManager;
class SceneObject;

class PhysicsWorld {
public:
    virtual ~PhysicsWorld() = default;

    // The world that behaviours of this object's scenes register with, or null.
    static PhysicsWorld* Of(const SceneObject& object);
    // Makes the behaviours of scenes' objects register here and registers the active ones at once.
    void Attach(SceneManager& scenes);

    // One fixed step: sync, simulate, write back, dispatch trigger and contact callbacks.
    virtual void Step(float dt) = 0;
    virtual Vec3 Gravity() const = 0;
    virtual void SetGravity(Vec3 gravity) = 0;
    // Applies to pairs that form after the call.
    virtual void SetLayerCollisionMatrix(const LayerCollisionMatrix& matrix) = 0;

    // The nearest collider the ray meets within maxDistance, among colliders on layers in mask.
    virtual std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask = ALL_LAYERS,
                                              QueryTriggers triggers = QueryTriggers::Collide) = 0;

    // Registration, called by the behaviours' enable and disable hooks.
    virtual void AddBody(PhysicsBody& body) = 0;
    virtual void RemoveBody(PhysicsBody& body) = 0;
    virtual void AddCollider(Collider& collider) = 0;
    virtual void RemoveCollider(Collider& collider) = 0;
    // The collider's enabled flag flipped while its object is active.
    virtual void ColliderEnabledChanged(Collider& collider) = 0;
    // The collider's own shape parameters (size, centre, trigger flag) changed while it is registered.
    virtual void ColliderShapeChanged(Collider& collider) = 0;

protected:
    // The scenes attached here, or null.
    SceneManager* AttachedScenes() const { return attachedScenes_; }

private:
    SceneManager* attachedScenes_ = nullptr;
};

} // namespace Platform
