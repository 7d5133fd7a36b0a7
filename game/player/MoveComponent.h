// MoveComponent: walking by physics. The body is pushed toward the last pad direction with a speed that
// ramps up while the finger is down and down after release, capped, braked once on release, held in a
// thin height band and turned toward the walking direction; the ramp feeds the walk animation.
#pragma once

#include <cstdint>

#include "framework/ecs/Entity.h"
#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "game/common/AnimationEventBroadcaster.h"
#include "platform/math/Vec2.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/reflect/FieldChecks.h"
#include "platform/reflect/Handle.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/CallbackList.h"

namespace Tavrilo {

class MoveComponent final : public Kelbrin::ComponentOf<MoveComponent> {
    KELBRIN_COMPONENT(MoveComponent)

public:
    // Turn speed gained per second.
    static constexpr float ON_GROUND_ROTATE_INCREMENTER = 100.0f;
    // The body's velocity is divided by this once on release.
    static constexpr float BRAKE_VELOCITY_MULTIPLIER = 1.75f;
    // The ramp falls this many times as fast as it rises.
    static constexpr float BRAKE_ACCELERATION_MULTIPLIER = 6.0f;

    // Properties
    // The body that is pushed and turned; the owner's own body when unset at reset.
    Platform::Handle<Platform::PhysicsBody> rb;
    Platform::Handle<Platform::ParticleEffect> walkVFX_R;
    Platform::Handle<Platform::ParticleEffect> walkVFX_L;
    // Relay of the walk animation's named events.
    Platform::Handle<AnimationEventBroadcaster> animationEvent;
    // Properties: Movement
    bool isInitiallyActive = true;
    float initialMoveSpeed = 5000.0f;
    // Units per second.
    float initialMaxVelocityMagnitude = 11.0f;
    // Ramp rate per second.
    float accelerationSpeed = 1.0f;
    // Cap of the turn speed.
    float rotateSpeed = 10.0f;
    float minPosY = -0.01f;
    float maxPosY = 0.33f;

    // Runtime
    bool isActive = true;
    // Length of the last pad direction (0 to 1); 0 after release.
    float moveSpeedMultiplier = 0.0f;
    std::int32_t moveSpeedIncrement = 0;
    float maxVelocityMagnitudeIncrement = 0.0f;
    // The ramp, 0 to 1.
    float currentAccelerationScale = 0.0f;
    // The last non-zero pad direction, already turned by the camera angle.
    Platform::Vec2 currentDirection;
    float currentRotateSpeed = 0.0f;
    // Brake once at the next step.
    bool isBrakingMove = false;
    // Called each step with the ramp.
    Platform::CallbackList<float> OnMoveAnimationHanled;

    template <class V> void Visit(V& v) {
        v("rb", rb);
        v("walkVFX_R", walkVFX_R);
        v("walkVFX_L", walkVFX_L);
        v("animationEvent", animationEvent);
        v("isInitiallyActive", isInitiallyActive);
        v("initialMoveSpeed", initialMoveSpeed);
        v("initialMaxVelocityMagnitude", initialMaxVelocityMagnitude);
        v("accelerationSpeed", accelerationSpeed);
        v("rotateSpeed", rotateSpeed);
        v("minPosY", minPosY);
        v("maxPosY", maxPosY);
    }
    // Reports negative speeds and a height band whose bottom is above its top.
    void Validate(Platform::FieldIssues& issues) {
        Platform::RequireNotNegative(initialMoveSpeed, 5000.0f, "initialMoveSpeed", issues);
        Platform::RequireNotNegative(initialMaxVelocityMagnitude, 11.0f, "initialMaxVelocityMagnitude",
                                     issues);
        Platform::RequireNotNegative(accelerationSpeed, 1.0f, "accelerationSpeed", issues);
        Platform::RequireNotNegative(rotateSpeed, 10.0f, "rotateSpeed", issues);
        if (minPosY > maxPosY) {
            issues.push_back({"minPosY", "must not be above maxPosY"});
            minPosY = maxPosY;
        }
    }

    float CurrentMoveSpeed() const { return initialMoveSpeed + static_cast<float>(moveSpeedIncrement); }
    float CurrentMaxVelocityMagnitude() const {
        return initialMaxVelocityMagnitude + maxVelocityMagnitudeIncrement;
    }
    Platform::SceneObject* Transform() const { return owner != nullptr ? owner->transform : nullptr; }

    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {
        if (!rb && owner != nullptr) {
            rb = owner->gameObject->GetBehaviour<Platform::PhysicsBody>();
        }
        moveSpeedMultiplier = 0.0f;
        moveSpeedIncrement = 0;
        maxVelocityMagnitudeIncrement = 0.0f;
        currentAccelerationScale = 0.0f;
        currentRotateSpeed = 0.0f;
        isActive = isInitiallyActive;
        OnMoveAnimationHanled.Clear();
        isBrakingMove = false;
        currentDirection = Platform::Vec2::Zero();
    }
};

class MoveComponentGroup final : public Kelbrin::ComponentGroup<MoveComponentGroup, MoveComponent> {
    KELBRIN_GROUP(MoveComponentGroup)
};

} // namespace Tavrilo
