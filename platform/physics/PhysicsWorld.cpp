#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/scene/SceneManager.h"

namespace Platform {

PhysicsWorld* PhysicsWorld::Of(const SceneObject& object) {
    const Scene* scene = object.GetScene();
    return scene != nullptr ? scene->Manager().Physics() : nullptr;
}

void PhysicsWorld::Attach(SceneManager& scenes) {
    scenes.SetPhysics(this);
    attachedScenes_ = &scenes;
    // Bodies first, so that colliders already find theirs; both re-run their enable registration.
    for (PhysicsBody* body : scenes.FindObjectsOfType<PhysicsBody>()) {
        body->OnEnable();
    }
    for (Collider* collider : scenes.FindObjectsOfType<Collider>()) {
        collider->OnEnable();
    }
}

} // namespace Platform
