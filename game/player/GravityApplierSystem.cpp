/*
 * Applies a downward pull to bodies at chosen points on each physics step. Registration resets the
 * component, which also finds the owner's body if none was authored, and the step then works
 * through the group using that body.
 */
#include "game/player/GravityApplierSystem.h"

#include "framework/event/GameEvent.h"
#include "framework/groups/EntityManager.h"
#include "framework/systems/SpawnedComponent.h"
#include "game/player/GravityApplierComponent.h"

namespace Tavrilo {

void GravityApplierSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&GravityApplierSystem::OnSpawnedEntity>(this);
}

void GravityApplierSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    Kelbrin::ResetSpawned<GravityApplierComponent>(entity);
}

void GravityApplierSystem::OnFixedUpdate(float deltaTime) {
    entityManager->Foreach<GravityApplierComponentGroup>([deltaTime](GravityApplierComponentGroup& group) {
        GravityApplierComponent& component = *group.data1;
        Platform::PhysicsBody* body = component.rb.Get();
        if (body == nullptr) {
            // Leaves the lambda for this component alone; the rest of the group is still
            // processed.
            return;
        }
        // The full pull goes to each live point and is not shared out: a force of 250 with a 0.02
        // s step gives -5 per point, so two points add up to -10.
        const Platform::Vec3 pull{0.0f, -component.CurrentGravityForce() * deltaTime, 0.0f};
        for (const Platform::Handle<Platform::SceneObject>& point : component.points) {
            if (const Platform::SceneObject* at = point.Get()) {
                body->AddForceAtPosition(pull, at->Position(), Platform::ForceMode::Acceleration);
            }
        }
    });
}

} // namespace Tavrilo
