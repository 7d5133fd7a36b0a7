// The release motion, one frame of it per call while the swing is releasing:
//   1. nothing once the hold is over;
//   2. the release time runs on, and the rope draws in (the acceleration time falls);
//   3. the swung object flies along the acceleration curve, over releaseTimingDuration, from the owner to
//      the release point one swing radius ahead at the offset's height;
//   4. the first frame past releaseTimingDuration lets the object go (the swing's release);
//   5. the first frame past releaseHoldDuration ends the motion (the swing comes back to rest).
#include "game/swing/SwingThrowSystem.h"

#include <algorithm>

#include "framework/event/GameEvent.h"
#include "framework/systems/SpawnedComponent.h"
#include "game/swing/GrabbableComponent.h"
#include "game/swing/SwingComponent.h"
#include "game/swing/SwingMath.h"

namespace Tavrilo {

void SwingThrowSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&SwingThrowSystem::OnSpawnedEntity>(this);
    gameEvent->OnStartSwingThrow.Attach<&SwingThrowSystem::OnStartSwingThrow>(this);
    gameEvent->OnStopSwingThrow.Attach<&SwingThrowSystem::OnStopSwingThrow>(this);
    gameEvent->OnShowSwingAreaArrows.Attach<&SwingThrowSystem::OnShowSwingAreaArrows>(this);
    gameEvent->OnHideSwingAreaArrows.Attach<&SwingThrowSystem::OnHideSwingAreaArrows>(this);
    gameEvent->OnPlaySwingThrowMotion.Attach<&SwingThrowSystem::OnPlaySwingThrowMotion>(this);
}

// Mixes two origins: x and z run from the owner, y from the swung object. With the owner at the
// origin facing +z, the aiming point at (0, 2, 0), the object at height 1 and a distance of 10,
// the vector is (0, 1, 10) before DirectionOrZero.
Platform::Vec3 SwingThrowSystem::AimedThrowDirection(const SwingThrowComponent& swingThrow) {
    // The getter is empty until set-up finds a swing on the same entity, so it is tested before
    // the call.
    const Platform::SceneObject* parent =
        swingThrow.GetSwingModelParent ? swingThrow.GetSwingModelParent() : nullptr;
    const Platform::SceneObject* target = swingThrow.releaseTargetPosY.Get();
    if (parent == nullptr || target == nullptr || swingThrow.owner == nullptr) {
        return Platform::Vec3::Zero();
    }
    const Platform::SceneObject& owner = *swingThrow.owner->gameObject;
    const Platform::Vec3 p = parent->Position();
    const Platform::Vec3 o = owner.Position();
    const Platform::Vec3 t = target->Position();
    const Platform::Vec3 f = owner.Forward();
    const float k = swingThrow.releaseDistance;
    return DirectionOrZero({t.x - o.x + f.x * k, t.y + f.y * k - p.y, t.z - o.z + f.z * k});
}

void SwingThrowSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    SwingThrowComponent* swingThrow = Kelbrin::ResetSpawned<SwingThrowComponent>(entity);
    if (swingThrow == nullptr) {
        return;
    }
    // Must follow the reset, which clears the getter.
    if (SwingComponent* swing = entity.GetComponent<SwingComponent>()) {
        // Looks the handle up at call time, so a later change of swingModelParent is picked up. It
        // holds a plain pointer, so the swing has to outlive the getter's use.
        swingThrow->GetSwingModelParent = [swing] { return swing->swingModelParent.Get(); };
    }
}

// The direction may be zero, and it is passed on as it is.
void SwingThrowSystem::OnStartSwingThrow(SwingThrowComponent& swingThrow, GrabbableComponent& grabbable) {
    gameEvent->OnThrowGrabbable.Raise(grabbable, AimedThrowDirection(swingThrow), swingThrow.releasePower,
                                      swingThrow.owner->gameObject->Position());
}

// Rearms the motion. Without this, releaseTime would stay past the hold and the next motion would
// return at its first test.
void SwingThrowSystem::OnStopSwingThrow(SwingThrowComponent& swingThrow) {
    swingThrow.releaseTime = 0.0f;
    swingThrow.hasReleasedGrabbedObject = false;
}

void SwingThrowSystem::OnShowSwingAreaArrows(SwingThrowComponent& swingThrow) {
    SetArrowsActive(swingThrow, true);
}

void SwingThrowSystem::OnHideSwingAreaArrows(SwingThrowComponent& swingThrow) {
    SetArrowsActive(swingThrow, false);
}

// The caller repeats this call while its state is Releasing; the state changes through
// onFinishedHolding, so that callback is what ends the sequence.
void SwingThrowSystem::OnPlaySwingThrowMotion(SwingThrowComponent& swingThrow, SwingComponent& swing,
                                              float deltaTime,
                                              const Kelbrin::Callback& onReleaseGrabbedObject,
                                              const Kelbrin::Callback& onFinishedHolding) {
    if (swingThrow.releaseTime > swingThrow.releaseHoldDuration) {
        return;
    }
    swingThrow.releaseTime += deltaTime;
    // PlaceRopeAndViews reads this time afterwards in the same update, which is how the area
    // circle shrinks during the throw.
    swing.currentSwingAccelerationCurveTime =
        std::max(swing.currentSwingAccelerationCurveTime - deltaTime, 0.0f);

    const Platform::SceneObject& owner = *swingThrow.owner->gameObject;
    if (Platform::SceneObject* parent = swing.swingModelParent.Get()) {
        // The radius is added along the owner's forward axis: the default offset with a radius of
        // 3 gives (0, 1.5, 3) in the owner's axes.
        const Platform::Vec3 release =
            PointInAxes(owner, swingThrow.releasePosOffset + Platform::Vec3{0.0f, 0.0f, swing.swingRadius});
        // The curve's input passes 1 once the release moment is over, since the hold lasts longer
        // by default. Clamping the result keeps the object between the owner and the release
        // point.
        const float e = std::clamp(
            swing.swingAccelerationCurve.Evaluate(swingThrow.releaseTime / swingThrow.releaseTimingDuration),
            0.0f, 1.0f);
        parent->SetPosition(owner.Position() + (release - owner.Position()) * e);
    }

    // With the default timings and steps of 0.1, the first call releases at 0.1 and the fourth
    // finishes at 0.4. The flag is set before the callback, so a call that leads back here can't
    // release twice.
    if (!swingThrow.hasReleasedGrabbedObject && swingThrow.releaseTime > swingThrow.releaseTimingDuration) {
        swingThrow.hasReleasedGrabbedObject = true;
        if (onReleaseGrabbedObject) {
            onReleaseGrabbedObject();
        }
    }
    // Tested after the release, so one long frame does both in the right order: a first step of
    // 0.5 lets go and then finishes.
    if (swingThrow.releaseTime > swingThrow.releaseHoldDuration && onFinishedHolding) {
        onFinishedHolding();
    }
}

// While the component is inactive, hiding is skipped as well as showing, so the arrows keep the
// state they had.
void SwingThrowSystem::SetArrowsActive(SwingThrowComponent& swingThrow, bool active) {
    if (!swingThrow.isActive) {
        return;
    }
    for (const Platform::Handle<Platform::SpriteView>& arrow : swingThrow.swingAreaArrows) {
        if (Platform::SpriteView* sprite = arrow.Get()) {
            sprite->GetSceneObject().SetActive(active);
        }
    }
}

} // namespace Tavrilo
