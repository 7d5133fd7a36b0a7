/*
 * Drives each split animation from spawn to removal. A spawn restores the pieces and starts the
 * split phase, whose completion callback starts the shrink phase, whose callback in turn switches
 * the object off and raises the removal event. The phase in progress lives in the component's
 * currentAnimationState, which OnUpdate advances once per frame and which is null when nothing is
 * running.
 */
#include "game/combat/SplitAnimationSystem.h"

#include <memory>

#include "framework/event/GameEvent.h"
#include "framework/groups/EntityManager.h"
#include "framework/systems/SpawnedComponent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBody.h"

namespace Tavrilo {

void SplitAnimationSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&SplitAnimationSystem::OnSpawnedEntity>(this);
}

void SplitAnimationSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<SplitAnimationComponentGroup>([deltaTime](SplitAnimationComponentGroup& group) {
        // Held here: a phase that ends starts the next one in its place while it still runs.
        const std::shared_ptr<SplitAnimationState> state = group.data1->currentAnimationState;
        if (state != nullptr) {
            state->OnUpdate(deltaTime);
        }
    });
}

void SplitAnimationSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    SplitAnimationComponent* split = Kelbrin::ResetSpawned<SplitAnimationComponent>(entity);
    // Entities that yield no split component are left alone.
    if (split == nullptr) {
        return;
    }
    // A reused instance still has its pieces where the last run left them, so they are restored
    // before the new phase starts.
    for (const SplitAnimationComponent::PartInitialData& part : split->partsInitialData) {
        part.Restore();
    }
    StartSplit(*split);
}

void SplitAnimationSystem::StartSplit(SplitAnimationComponent& split) {
    // The callback holds a plain pointer, so the component must stay at the same address while its
    // phase runs.
    SplitAnimationComponent* self = &split;
    split.currentAnimationState = std::make_shared<AnimationState_Split>(
        split, split.splitAnimationDuration, [this, self] { StartShrink(*self); });
    SetPiecesSimulated(split, true);
    // Pieces are switched on last, once their bodies and colliders are set up for the fall.
    for (const SplitAnimationComponent::PartInitialData& part : split.partsInitialData) {
        if (Platform::SceneObject* piece = part.Transform.Get()) {
            piece->SetActive(true);
        }
    }
}

void SplitAnimationSystem::StartShrink(SplitAnimationComponent& split) {
    SplitAnimationComponent* self = &split;
    split.currentAnimationState = std::make_shared<AnimationState_Shrink>(
        split, split.shrinkAnimationDuration, split.shrinkScaleCurve, [this, self] {
            // Without an owner there is no entity to remove; the finished state stays in place,
            // and its IsDone flag keeps this callback from running again.
            if (self->owner == nullptr) {
                return;
            }
            // Cleared before the removal event, so a listener finds no phase in progress. This
            // drops the component's reference to the state whose callback is running; the copy
            // held in OnUpdate keeps it alive until the call returns.
            self->currentAnimationState = nullptr;
            Kelbrin::Entity& entity = *self->owner;
            entity.gameObject->SetActive(false);
            gameEvent->OnRemovedEntity.Raise(entity);
        });
    // Runs as soon as the split ends, while the first shrink step waits for the next OnUpdate, so
    // the pieces are already frozen when scaling begins.
    SetPiecesSimulated(split, false);
}

void SplitAnimationSystem::SetPiecesSimulated(SplitAnimationComponent& split, bool simulated) {
    for (const SplitAnimationComponent::PartInitialData& part : split.partsInitialData) {
        const Platform::SceneObject* piece = part.Transform.Get();
        if (piece == nullptr) {
            continue;
        }
        // Body and collider are handled separately, so a piece may have either one alone.
        if (Platform::PhysicsBody* body = piece->GetBehaviour<Platform::PhysicsBody>()) {
            body->SetKinematic(!simulated);
        }
        if (Platform::Collider* collider = piece->GetBehaviour<Platform::Collider>()) {
            collider->SetEnabled(simulated);
        }
    }
}

} // namespace Tavrilo
