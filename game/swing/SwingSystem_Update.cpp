// The swing's per-frame update, for each member in order:
//   1. the start cool-down counts down;
//   2. the destination point circles the swing centre at swingSpeed;
//   3. the swung object moves by state: back to the rest point (None or inactive), out along the rope
//      towards the destination (Swinging), or the release runs (Releasing);
//   4.-8. the rope's ends, the swung object's pose, the stretched rope trigger, the side rope and the ground
//      circle follow the acceleration ratio;
//   9. OnUpdated(ratio).
#include <algorithm>

#include "framework/event/GameEvent.h"
#include "framework/groups/EntityManager.h"
#include "game/swing/SwingMath.h"
#include "game/swing/SwingSystem.h"

namespace Tavrilo {

namespace {

using SwingState = SwingComponent::SwingState;

// The rope's extension at the current acceleration time, clamped to [0, 1].
float Extension(const SwingComponent& swing) {
    // The duration must not be 0. The clamp applies to the curve's result, not to its input, so a
    // curve that overshoots to 1.1 still gives 1.
    const float t = swing.currentSwingAccelerationCurveTime / swing.swingAccelerationCurveDuration;
    return std::clamp(swing.swingAccelerationCurve.Evaluate(t), 0.0f, 1.0f);
}

Platform::Vec3 Lerp(Platform::Vec3 from, Platform::Vec3 to, float t) {
    return from + (to - from) * t;
}

} // namespace

void SwingSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<SwingComponentGroup>(
        [this, deltaTime](SwingComponentGroup& group) { UpdateSwing(*group.data1, deltaTime); });
}

// The order carries the data: the destination turns first, the swung object then moves towards its
// new place, and the views follow last. Moving the views earlier would draw them one frame behind
// the weight.
void SwingSystem::UpdateSwing(SwingComponent& swing, float deltaTime) {
    swing.startSwingingCooldown = std::max(swing.startSwingingCooldown - deltaTime, 0.0f);

    Platform::SceneObject* centre = swing.swingDestinationParent.Get();
    Platform::SceneObject* destination = swing.swingDestination.Get();
    if (centre != nullptr && destination != nullptr) {
        // Re-placed from the owner's axes on each update, so the circle travels with the owner.
        // This happens in all states, so the destination goes on circling while the swing is at
        // rest.
        centre->SetPosition(PointInAxes(*swing.owner->gameObject, swing.swingPosOffset));
        // Scaling by deltaTime keeps the turning rate independent of frame rate: a swingSpeed of
        // 360 with a 0.02 step gives an angle of 7.2.
        const Platform::Quat turn =
            Platform::Quat::AngleAxis(swing.swingSpeed * deltaTime, Platform::Vec3::Up());
        // Turning the local position keeps its length, so the radius of the circle is preserved.
        // The rotation gets the same turn to stay in step with it.
        destination->SetLocalPosition(turn * destination->LocalPosition());
        destination->SetRotation(turn * destination->Rotation());
    }

    MoveSwungObject(swing, deltaTime);

    // Must be read after MoveSwungObject, which changes the acceleration time. This is the plain
    // time fraction, while Extension passes it through the curve.
    const float ratio = swing.currentSwingAccelerationCurveTime / swing.swingAccelerationCurveDuration;
    PlaceRopeAndViews(swing, ratio);
    swing.OnUpdated.Invoke(ratio);
}

void SwingSystem::MoveSwungObject(SwingComponent& swing, float deltaTime) {
    Platform::SceneObject* parent = swing.swingModelParent.Get();
    const Platform::SceneObject* destination = swing.swingDestination.Get();
    const Platform::SceneObject& owner = *swing.owner->gameObject;
    // Being inactive outranks the state: a swing switched off while Swinging is drawn back here,
    // and its state is left as it was.
    if (!swing.isActive || swing.currentSwingState == SwingState::None) {
        // Runs down from wherever it stood, so a swing stopped halfway returns from there instead
        // of jumping. It stops at 0.
        swing.currentSwingAccelerationCurveTime =
            std::max(swing.currentSwingAccelerationCurveTime - deltaTime, 0.0f);
        if (parent != nullptr && destination != nullptr) {
            const Platform::Vec3 rest = PointInAxes(owner, SwingComponent::SwingModelNoneStateOffset);
            parent->SetPosition(Lerp(rest, destination->Position(), Extension(swing)));
        }
        return;
    }
    if (swing.currentSwingState == SwingState::Swinging) {
        // Capped so the ratio can't pass 1: with a duration of 0.5, a time of 0.49 plus 0.02
        // becomes 0.5, not 0.51.
        swing.currentSwingAccelerationCurveTime = std::min(
            swing.currentSwingAccelerationCurveTime + deltaTime, swing.swingAccelerationCurveDuration);
        if (parent != nullptr && destination != nullptr) {
            // Extends from the owner's position, whereas the way back ends at the rest point. The
            // turn towards the rope start comes after the move because it depends on the new
            // position.
            parent->SetPosition(Lerp(owner.Position(), destination->Position(), Extension(swing)));
            if (const Platform::SceneObject* ropeStart = swing.ropeStart.Get()) {
                parent->LookAt(ropeStart->Position());
            }
        }
        return;
    }
    RunReleasingStep(swing, deltaTime);
}

// Called on each update for as long as the state is Releasing. With a motion installed, the motion
// decides when to let go and when to finish; without one, both happen in this single call.
void SwingSystem::RunReleasingStep(SwingComponent& swing, float deltaTime) {
    if (swing.HasReleasingMotion && swing.HasReleasingMotion() && swing.OnSwingStateReleasingMotion) {
        // The callbacks hold a handle instead of a reference, so they do nothing if the swing is
        // gone by the time they run.
        const Platform::Handle<SwingComponent> handle(&swing);
        const Kelbrin::Callback onRelease = [handle] {
            if (SwingComponent* s = handle.Get()) {
                Release(*s);
            }
        };
        const Kelbrin::Callback onFinished = [handle] {
            if (SwingComponent* s = handle.Get()) {
                s->currentSwingState = SwingState::None;
            }
        };
        swing.OnSwingStateReleasingMotion(deltaTime, onRelease, onFinished);
        return;
    }
    Release(swing);
    swing.currentSwingState = SwingState::None;
}

void SwingSystem::PlaceRopeAndViews(SwingComponent& swing, float ratio) {
    const Platform::SceneObject& owner = *swing.owner->gameObject;
    const bool releasing = swing.currentSwingState == SwingState::Releasing;

    if (Platform::SceneObject* ropeStart = swing.ropeStart.Get()) {
        const Platform::SceneObject* follow = swing.ropeStartFollowTarget.Get();
        ropeStart->SetPosition(follow != nullptr ? follow->Position() : owner.Position());
    }
    if (SwingModel* model = swing.currentSwingModel.Get()) {
        Platform::SceneObject& object = model->GetSceneObject();
        if (const Platform::SceneObject* destination = swing.swingDestination.Get()) {
            object.SetRotation(destination->Rotation());
        }
        // Full size during the release, because the release motion lowers the acceleration time
        // and the model would otherwise shrink in flight. While Swinging, a ratio of 0.4 gives
        // scale 0.4.
        object.SetLocalScale(releasing ? Platform::Vec3::One() : Platform::Vec3::One() * ratio);
        if (Platform::SceneObject* ropeEnd = swing.ropeEnd.Get()) {
            ropeEnd->SetPosition(object.Position());
        }
    }

    Platform::SceneObject* ropeParent = swing.ropeColliderParent.Get();
    const Platform::SceneObject* modelParent = swing.swingModelParent.Get();
    if (ropeParent != nullptr && modelParent != nullptr) {
        // Stretches z alone and keeps the thickness in x and y. With the owner at (0, 0, 0) and
        // the swung object at (3, 0, 4), z becomes 5; LookAt then points that axis at the weight.
        const Platform::Vec3 scale = ropeParent->LocalScale();
        ropeParent->SetLocalScale(
            {scale.x, scale.y, Platform::Vec3::Distance(owner.Position(), modelParent->Position())});
        ropeParent->LookAt(modelParent->Position());
        // The held object's offset is in world units: it follows the stretch of the rope.
        KeepRopeCapsuleOffset(swing);
    }

    if (Platform::SceneObject* sideRope = swing.sideRopeModel.Get()) {
        // Runs opposite to the swung model: at ratio 0.25 the side rope is at 0.75, and it is gone
        // at full extension. The release hides it outright, though the ratio is falling then.
        sideRope->SetLocalScale(releasing ? Platform::Vec3::Zero() : Platform::Vec3::One() * (1.0f - ratio));
    }

    if (Platform::SpriteView* circle = swing.swingAreaCircle.Get()) {
        const float c = std::clamp(ratio, 0.0f, 1.0f);
        // A diameter, hence the factor 2. With radii 1 (disabled) and 3 (full) and c at 0.5, it is
        // 2 * (1 + 0.5 * 2) = 4.
        const float d =
            2.0f * (swing.swingRadiusDisabled + c * (swing.swingRadius - swing.swingRadiusDisabled));
        circle->GetSceneObject().SetLocalScale(Platform::Vec3::One() * d +
                                               SwingComponent::ExtraSwingAreaScale);
        // The colour is read back first so that the alpha changes and the tint stays.
        Platform::Color color = circle->GetColor();
        color.a =
            SwingComponent::SWING_AREA_CIRCLE_ALPHA_DIM +
            (SwingComponent::SWING_AREA_CIRCLE_ALPHA_BRIGHT - SwingComponent::SWING_AREA_CIRCLE_ALPHA_DIM) *
                c;
        circle->SetColor(color);
    }
}

} // namespace Tavrilo
