// One physics step of a moving entity, in order:
//   1. ramp += accelerationSpeed × dt while the pad is held (multiplier above 0.01), else −= 6 × that,
//      clamped to [0, 1]; speed = CurrentMoveSpeed × (multiplier + ramp); the body gets the acceleration
//      dt × (speed × d.x − v.x, −v.y, speed × d.y − v.z) for the coming simulation;
//   2. with v read before that push acts: brake once to v ÷ 1.75 after a release, else cap |v|;
//   3. clamp the height to [minPosY, maxPosY];
//   4. turn toward (d.x, 0, d.y) with a turn speed that grows by 100 per second up to rotateSpeed;
//   5. report the ramp to the animation step.
#include "game/player/MoveSystem.h"

#include <string_view>

#include "framework/event/GameEvent.h"
#include "framework/groups/EntityManager.h"
#include "framework/systems/SpawnedComponent.h"
#include "game/player/MoveComponent.h"
#include "game/player/PlayerAnimationComponent.h"
#include "platform/math/MathF.h"
#include "platform/math/Quat.h"

namespace Tavrilo {

namespace {

// Pad directions shorter than this (squared) are ignored.
constexpr float MIN_DIRECTION_SQR = 1e-10f;
// Above this multiplier the pad counts as held and the ramp rises.
constexpr float HELD_MULTIPLIER = 0.01f;
// Velocities shorter than this are not scaled to the cap.
constexpr float MIN_VELOCITY = 0.00001f;

} // namespace

void MoveSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&MoveSystem::OnSpawnedEntity>(this);
    gameEvent->OnStartMoving.Attach<&MoveSystem::OnStartMoving>(this);
    gameEvent->OnMove.Attach<&MoveSystem::OnMove>(this);
    gameEvent->OnStopMoving.Attach<&MoveSystem::OnStopMoving>(this);
    gameEvent->OnActivateMoveComponent.Attach<&MoveSystem::OnActivateMoveComponent>(this);
    gameEvent->OnDeactivateMoveComponent.Attach<&MoveSystem::OnDeactivateMoveComponent>(this);
}

void MoveSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    if (auto* component = Kelbrin::ResetSpawned<MoveComponent>(entity)) {
        // The relay sits on another object and may outlive the mover, so it reaches it through a handle.
        if (AnimationEventBroadcaster* relay = component->animationEvent.Get()) {
            const Platform::Handle<MoveComponent> mover = component;
            relay->OnEvent.Add(component, [mover](std::string_view eventName) {
                const MoveComponent* m = mover.Get();
                if (m == nullptr) {
                    return;
                }
                Platform::ParticleEffect* effect = eventName == "walkVFX_R"   ? m->walkVFX_R.Get()
                                                   : eventName == "walkVFX_L" ? m->walkVFX_L.Get()
                                                                              : nullptr;
                if (effect != nullptr) {
                    effect->Play();
                }
            });
        }
        // The mover holds this callback itself, and the animation is on the same entity: they go together.
        if (auto* animation = entity.GetComponent<PlayerAnimationComponent>()) {
            component->OnMoveAnimationHanled.Add(component, [this, animation](float ramp) {
                gameEvent->OnPlayerAnimationWalk.Raise(*animation, ramp);
            });
        }
    }
}

void MoveSystem::OnStartMoving(MoveComponent& /*component*/) {
    gameEvent->OnTutorial_SetHasSwipedToMove.Raise();
}

void MoveSystem::OnMove(MoveComponent& component, Platform::Vec2 direction) {
    if (!component.isActive || direction.SqrMagnitude() < MIN_DIRECTION_SQR) {
        return;
    }
    component.currentDirection = direction;
    component.moveSpeedMultiplier = direction.Magnitude();
}

void MoveSystem::OnStopMoving(MoveComponent& component) {
    component.moveSpeedMultiplier = 0.0f;
    component.isBrakingMove = true;
}

void MoveSystem::OnActivateMoveComponent(MoveComponent& component) {
    component.isActive = true;
}

void MoveSystem::OnDeactivateMoveComponent(MoveComponent& component) {
    component.isActive = false;
}

void MoveSystem::OnFixedUpdate(float deltaTime) {
    entityManager->Foreach<MoveComponentGroup>([this, deltaTime](MoveComponentGroup& group) {
        if (group.data1->isActive) {
            Step(*group.data1, deltaTime);
        }
    });
}

void MoveSystem::Step(MoveComponent& c, float dt) {
    Platform::PhysicsBody* body = c.rb.Get();
    Platform::SceneObject* transform = c.Transform();
    const Platform::Vec2 d = c.currentDirection;

    // 1. Ramp and push.
    const float step = c.accelerationSpeed * dt;
    float ramp = c.currentAccelerationScale;
    ramp +=
        c.moveSpeedMultiplier > HELD_MULTIPLIER ? step : -MoveComponent::BRAKE_ACCELERATION_MULTIPLIER * step;
    ramp = Platform::Math::Clamp01(ramp);
    c.currentAccelerationScale = ramp;
    const float speed = c.CurrentMoveSpeed() * (c.moveSpeedMultiplier + ramp);
    const Platform::Vec3 v = body != nullptr ? body->Velocity() : Platform::Vec3::Zero();
    if (body != nullptr) {
        const Platform::Vec3 push{speed * d.x - v.x, -v.y, speed * d.y - v.z};
        body->AddForce(push * dt, Platform::ForceMode::Acceleration);
    }

    // 2. Speed control, on the velocity read before the push acts.
    if (c.isBrakingMove) {
        if (body != nullptr) {
            body->SetVelocity(v / MoveComponent::BRAKE_VELOCITY_MULTIPLIER);
        }
        c.isBrakingMove = false;
    } else if (body != nullptr && v.Magnitude() > c.CurrentMaxVelocityMagnitude()) {
        const float length = v.Magnitude();
        body->SetVelocity(length > MIN_VELOCITY ? v * (c.CurrentMaxVelocityMagnitude() / length)
                                                : Platform::Vec3::Zero());
    }

    // 3. Height band.
    if (transform != nullptr) {
        Platform::Vec3 position = transform->Position();
        const float clamped = Platform::Math::Clamp(position.y, c.minPosY, c.maxPosY);
        if (clamped != position.y) {
            position.y = clamped;
            transform->SetPosition(position);
        }
    }

    // 4. Turning.
    const Platform::Vec3 forward{d.x, 0.0f, d.y};
    if (transform != nullptr && forward.SqrMagnitude() >= MIN_DIRECTION_SQR) {
        c.currentRotateSpeed = Platform::Math::Clamp(
            c.currentRotateSpeed + dt * MoveComponent::ON_GROUND_ROTATE_INCREMENTER, 0.0f, c.rotateSpeed);
        Platform::Quat look;
        if (Platform::Quat::TryLookRotation(forward, transform->Up(), look)) {
            const Platform::Quat turned = Platform::Quat::LerpNormalized(
                transform->Rotation(), look, Platform::Math::Clamp01(c.currentRotateSpeed * dt));
            if (body != nullptr) {
                body->SetRotation(turned);
            } else {
                transform->SetRotation(turned);
            }
        }
    }

    // 5. Animation.
    c.OnMoveAnimationHanled.Invoke(ramp);
}

} // namespace Tavrilo
