// ValleyJumper: carries the player across a gap on a rope. Once activated (Activate, bound in content to
// what opens it, such as a finished building) the player entering its trigger is taken over: swing and
// walking stop, the body turns kinematic, a rope flies from the player's hand to the anchor, the player
// follows the animated swing point along its arc (swing_1to2 from the nearer bank point1, else swing_2to1)
// and then slides onto the far bank while the rope pulls back. Control comes back and the jumper stays
// locked for COOLDOWN_DURATION seconds. The block object stands while the jumper waits and is down
// during a swing.
#pragma once

#include <cstdint>

#include "game/common/ColliderTriggerProxy.h"
#include "platform/animation/AnimationController.h"
#include "platform/physics/Collider.h"
#include "platform/reflect/FieldChecks.h"
#include "platform/reflect/Handle.h"
#include "platform/render/RopeView.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Routine.h"
#include "platform/time/RoutineScheduler.h"

namespace Tavrilo {

class PlayerComponent;

class ValleyJumper final : public Platform::Behaviour {
    PLATFORM_BEHAVIOUR(ValleyJumper)

public:
    static constexpr float COOLDOWN_DURATION = 1.0f;
    static constexpr std::int32_t Animation_Swing_1to2 = Platform::AnimationController::Id("swing_1to2");
    static constexpr std::int32_t Animation_Swing_2to1 = Platform::AnimationController::Id("swing_2to1");

    Platform::Handle<ColliderTriggerProxy> colliderProxy;
    // Swing
    Platform::Handle<Platform::AnimationController> swingAnimator;
    Platform::Handle<Platform::SceneObject> swingPos;
    Platform::Handle<Platform::SceneObject> point1;
    Platform::Handle<Platform::SceneObject> point2;
    float swingDuration = 1.33f;
    // Share of the remaining distance closed per second.
    float swingSpeed = 10.0f;
    float lerpToEndPosDuration = 0.15f;
    Platform::Handle<Platform::SceneObject> block;
    // Rope
    Platform::Handle<Platform::RopeView> rope;
    Platform::Handle<Platform::SceneObject> ropeEndPos;
    float ropeReachDuration = 0.15f;

    // Runtime
    bool isSwinging = false;
    bool isCoolingdown = false;
    Platform::Handle<Platform::SceneObject> ropeStartPos;
    Platform::RoutineHandle corSwinging;

    template <class V> void Visit(V& v) {
        v("colliderProxy", colliderProxy);
        v("swingAnimator", swingAnimator);
        v("swingPos", swingPos);
        v("point1", point1);
        v("point2", point2);
        v("swingDuration", swingDuration);
        v("swingSpeed", swingSpeed);
        v("lerpToEndPosDuration", lerpToEndPosDuration);
        v("block", block);
        v("rope", rope);
        v("ropeEndPos", ropeEndPos);
        v("ropeReachDuration", ropeReachDuration);
    }
    void Validate(Platform::FieldIssues& issues) {
        Platform::RequireNotNegative(swingDuration, 1.33f, "swingDuration", issues);
        Platform::RequireNotNegative(swingSpeed, 10.0f, "swingSpeed", issues);
        Platform::RequireNotNegative(lerpToEndPosDuration, 0.15f, "lerpToEndPosDuration", issues);
        Platform::RequirePositive(ropeReachDuration, 0.15f, "ropeReachDuration", issues);
    }

    void Awake() override;
    // Listens for the player at the trigger and raises the block.
    void Activate();
    // Carries player across; ignored while a swing runs or the lock holds.
    void Swing(PlayerComponent& player);

    static void RegisterBoundMethods();

private:
    void OnZoneEntered(Platform::Collider& other);
    void CollapseRope();
    Platform::Routine Swinging(Platform::Handle<Platform::SceneObject> player,
                               Platform::Handle<Platform::SceneObject> landing);
    void GiveControlBack(Platform::SceneObject& player);
};

} // namespace Tavrilo
