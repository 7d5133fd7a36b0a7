/*
 * Plays pooled debris from one burst to its release. The spawn event takes an exploder from the
 * pool, puts its recorded pieces back at full size and pushes them outward; OnUpdate then only
 * advances explosionTime and shrinks the pieces, leaving their flight to physics. explosionTime
 * links the two: zero starts a run, and a value past explosionDuration keeps the exploder idle.
 */
#include "game/combat/SelfExploderSystem.h"

#include <algorithm>

#include "framework/event/GameEvent.h"
#include "framework/groups/EntityManager.h"
#include "framework/systems/SpawnedComponent.h"
#include "game/common/PoolSpawning.h"
#include "platform/physics/PhysicsBody.h"

namespace Tavrilo {

void SelfExploderSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&SelfExploderSystem::OnSpawnedEntity>(this);
    gameEvent->OnSpawnSelfExploder.Attach<&SelfExploderSystem::OnSpawnSelfExploder>(this);
}

void SelfExploderSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<SelfExploderComponentGroup>([this, deltaTime](SelfExploderComponentGroup& group) {
        SelfExploderComponent& exploder = *group.data1;
        if (exploder.explosionTime > exploder.explosionDuration) {
            return;
        }
        exploder.explosionTime += deltaTime;
        // With a duration of 3, time 1.5 gives factor 0.5; an overshoot to 3.2 would give a
        // negative factor, which max turns into 0.
        ScaleParts(exploder, std::max(1.0f - exploder.explosionTime / exploder.explosionDuration, 0.0f));
        if (exploder.explosionTime >= exploder.explosionDuration) {
            Kelbrin::Entity& entity = *group.entity;
            entity.gameObject->SetActive(false);
            gameEvent->OnRemovedEntity.Raise(entity);
        }
    });
}

void SelfExploderSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    Kelbrin::ResetSpawned<SelfExploderComponent>(entity);
}

void SelfExploderSystem::OnSpawnSelfExploder(Kelbrin::EntityComponent& ec, Platform::Vec3 position) {
    SelfExploderComponent* authored = nullptr;
    // Looks at the template itself, so one without this component is refused before anything
    // leaves the pool; the pointer found is not used further.
    if (!ec.TryGetComponentRaw(authored)) {
        return;
    }
    Kelbrin::Entity* entity = SpawnFromPool(*gameEvent, &ec, [](Kelbrin::Entity&) {});
    SelfExploderComponent* exploder =
        entity != nullptr ? entity->GetComponent<SelfExploderComponent>() : nullptr;
    if (exploder == nullptr) {
        return;
    }
    // Restarts the clock that OnUpdate reads; a reused exploder would otherwise still carry the
    // time of its last run.
    exploder->explosionTime = 0.0f;
    entity->gameObject->SetPosition(position);
    // All pieces are restored and rescaled before the first push, because the force depends on
    // each piece's distance from the centre.
    for (const SelfExploderComponent::PartProperties& part : exploder->parts) {
        part.Restore();
    }
    ScaleParts(*exploder, 1.0f);
    for (const SelfExploderComponent::PartProperties& part : exploder->parts) {
        const Platform::SceneObject* piece = part.Transform.Get();
        Platform::PhysicsBody* body =
            piece != nullptr ? piece->GetBehaviour<Platform::PhysicsBody>() : nullptr;
        if (body != nullptr) {
            // Clears motion left from an earlier use, so the explosion alone decides how the piece
            // starts to move.
            body->SetVelocity(Platform::Vec3::Zero());
            body->AddExplosionForce(exploder->explosionForce, position, exploder->explosionRadius);
        }
    }
}

// The factor applies to the recorded scale, not the current one, so calling this every frame does
// not compound the shrinking.
void SelfExploderSystem::ScaleParts(SelfExploderComponent& exploder, float factor) {
    for (const SelfExploderComponent::PartProperties& part : exploder.parts) {
        part.ScaleTo(factor);
    }
}

} // namespace Tavrilo
