// SwingComponent: the rope swing of the player (authored tuning, the parts of the rope and the swung
// object, run-time state and the callbacks its companions install), and the group its system iterates.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/ecs/EntityComponent.h"
#include "framework/ecs/IComponent.h"
#include "framework/event/GameEventTypes.h"
#include "framework/groups/ComponentGroup.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/common/HVAttack.h"
#include "game/swing/SwingModel.h"
#include "platform/math/ColorGradient.h"
#include "platform/math/Curve.h"
#include "platform/math/Vec3.h"
#include "platform/reflect/Handle.h"
#include "platform/render/SpriteView.h"
#include "platform/scene/CallbackList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateRef.h"

namespace Tavrilo {

class SwingComponent final : public Kelbrin::ComponentOf<SwingComponent> {
    KELBRIN_COMPONENT(SwingComponent)

public:
    enum class SwingState : std::int32_t {
        // At rest: the swung object draws back to its rest point.
        None = 0,
        // The swung object circles the owner.
        Swinging = 1,
        // The pad was let go: the release motion or the immediate release runs.
        Releasing = 2,
    };

    // Properties
    bool isInitiallyActive = true;
    std::int32_t baseAttackPower = 5;
    // Length of the knockback force vector.
    float swingKnockbackForce = 100.0f;
    // Pooled hit-effect entity spawned where the rope strikes.
    Platform::TemplateRef<Kelbrin::EntityComponent> hitVFXPrefab;

    // Properties: Swing Area
    // Unit-sized trigger around the owner that tracks swingable entities.
    Platform::Handle<ColliderTriggerProxy> swingAreaCollider;
    // Ground circle of unit diameter that shows the swing radius.
    Platform::Handle<Platform::SpriteView> swingAreaCircle;
    static constexpr float SWING_AREA_CIRCLE_ALPHA_BRIGHT = 0.25f;
    static constexpr float SWING_AREA_CIRCLE_ALPHA_DIM = 0.05f;
    // Tracked entities farther than this many swing radii from the owner are dropped.
    static constexpr std::int32_t REMOVE_ENTITY_INSIDE_SWING_AREA_RADIUS_MULTIPLIER = 3;

    // Properties: Swing
    // Seconds of cool-down started when a swing stops.
    float startSwingingCooldownDuration = 0.5f;
    float swingRadius = 3.5f;
    // Radius the ground circle shows at rest.
    float swingRadiusDisabled = 1.0f;
    // Degrees per second of the swing destination.
    float swingSpeed = 333.0f;
    // Normalised acceleration time to the rope's extension (0 at the owner, 1 at the full radius).
    Platform::Curve swingAccelerationCurve;
    // Seconds for the acceleration time to run from 0 to its end.
    float swingAccelerationCurveDuration = 1.0f;
    // Centre of the swing circle in the owner's right/up/forward axes.
    Platform::Vec3 swingPosOffset{0.0f, 1.0f, 0.5f};

    // Properties: Swing Model
    Platform::TemplateRef<SwingModel> swingModelPrefab;
    // Seconds of trail lifetime of the bare swing.
    float swingModelTrailTime = 0.23f;
    Platform::ColorGradient swingModelTrailColor;
    // Rest point of the swung object in the owner's axes.
    static constexpr Platform::Vec3 SwingModelNoneStateOffset{0.0f, 1.0f, 0.0f};
    // Added to the scale of the swing-area collider and of the ground circle.
    static constexpr Platform::Vec3 ExtraSwingAreaScale{0.33f, 0.33f, 0.33f};

    // Properties: Rope
    // Parent of the rope trigger, stretched along its forward axis to the rope's length.
    Platform::Handle<Platform::SceneObject> ropeColliderParent;
    // Trigger along the rope: damages and grabs.
    Platform::Handle<ColliderTriggerProxy> ropeColliderProxy;
    // Trigger on the owner's body: grabs only.
    Platform::Handle<ColliderTriggerProxy> ropeColliderProxyOnCharacter;
    Platform::Handle<Platform::SceneObject> ropeStart;
    Platform::Handle<Platform::SceneObject> ropeEnd;
    // The point of the model the rope starts from; none means the owner's own position.
    Platform::Handle<Platform::SceneObject> ropeStartFollowTarget;
    // A rope model on the owner that shrinks as the rope extends; may be none.
    Platform::Handle<Platform::SceneObject> sideRopeModel;

    // Runtime
    // The swing reacts to start requests and rope hits only while true.
    bool isActive = true;
    std::int32_t currentAttackPower = 5;
    // Bonus from the swing upgrade; enters currentAttackPower at the next grab or grab reset.
    std::int32_t upgradedAttackPower = 0;
    SwingState currentSwingState = SwingState::None;
    // Swingable entities that entered the swing area, by their entity component (missing once it is gone).
    std::vector<Platform::Handle<Kelbrin::EntityComponent>> entitiesInsideSwingArea;

    // Runtime: Swing
    float startSwingingCooldown = 0.0f;
    // In [0, swingAccelerationCurveDuration].
    float currentSwingAccelerationCurveTime = 0.0f;
    Platform::Handle<SwingModel> currentSwingModel;
    // Carries the swung object (and a grabbed object).
    Platform::Handle<Platform::SceneObject> swingModelParent;
    // Centre of the swing circle.
    Platform::Handle<Platform::SceneObject> swingDestinationParent;
    // Circles the centre at swingRadius.
    Platform::Handle<Platform::SceneObject> swingDestination;
    // Extra attacks in force (those of the grabbed object).
    std::vector<HVAttack> currentHVAttacks;
    // World units by which the rope trigger's capsule is moved out along the rope (that of the grabbed
    // object; 0 for the bare swing).
    float ropeColliderCenterOffset = 0.0f;

    // Filled by set-up; never saved.
    // At the end of every frame's update, with the acceleration ratio.
    Platform::CallbackList<float> OnUpdated;
    Platform::CallbackList<> OnSwingingStopped;
    // When the rope or the owner's trigger meets an entity.
    Platform::CallbackList<Kelbrin::EntityComponent&> OnRopeTriggerEntered;
    // Whether a release motion is to be played.
    std::function<bool()> HasReleasingMotion;
    // Plays one frame of the release motion: deltaTime, onRelease, onFinished.
    std::function<void(float, const Kelbrin::Callback&, const Kelbrin::Callback&)>
        OnSwingStateReleasingMotion;
    // When the swung object is released.
    Platform::CallbackList<> OnReleased;
    // After a hit effect was spawned, with its position.
    Platform::CallbackList<Platform::Vec3> OnSpawnedHitVFX;

    template <class V> void Visit(V& v) {
        v("isInitiallyActive", isInitiallyActive);
        v("baseAttackPower", baseAttackPower);
        v("swingKnockbackForce", swingKnockbackForce);
        v("hitVFXPrefab", hitVFXPrefab);
        v("swingAreaCollider", swingAreaCollider);
        v("swingAreaCircle", swingAreaCircle);
        v("startSwingingCooldownDuration", startSwingingCooldownDuration);
        v("swingRadius", swingRadius);
        v("swingRadiusDisabled", swingRadiusDisabled);
        v("swingSpeed", swingSpeed);
        v("swingAccelerationCurve", swingAccelerationCurve);
        v("swingAccelerationCurveDuration", swingAccelerationCurveDuration);
        v("swingPosOffset", swingPosOffset);
        v("swingModelPrefab", swingModelPrefab);
        v("swingModelTrailTime", swingModelTrailTime);
        v("swingModelTrailColor", swingModelTrailColor);
        v("ropeColliderParent", ropeColliderParent);
        v("ropeColliderProxy", ropeColliderProxy);
        v("ropeColliderProxyOnCharacter", ropeColliderProxyOnCharacter);
        v("ropeStart", ropeStart);
        v("ropeEnd", ropeEnd);
        v("ropeStartFollowTarget", ropeStartFollowTarget);
        v("sideRopeModel", sideRopeModel);
    }

    // Sets every run-time field back to its start value. The swing system destroys the three auxiliary
    // scene objects first (destroying needs the scene manager); here they are only forgotten.
    void ResetRuntimeData() {
        isActive = isInitiallyActive;
        currentAttackPower = baseAttackPower;
        upgradedAttackPower = 0;
        entitiesInsideSwingArea.clear();
        currentSwingModel = nullptr;
        startSwingingCooldown = 0.0f;
        currentSwingAccelerationCurveTime = 0.0f;
        swingModelParent = nullptr;
        swingDestinationParent = nullptr;
        swingDestination = nullptr;
        currentHVAttacks.clear();
        ropeColliderCenterOffset = 0.0f;
        OnUpdated.Clear();
        OnSwingingStopped.Clear();
        OnRopeTriggerEntered.Clear();
        HasReleasingMotion = nullptr;
        OnSwingStateReleasingMotion = nullptr;
        OnReleased.Clear();
        OnSpawnedHitVFX.Clear();
    }
};

class SwingComponentGroup final : public Kelbrin::ComponentGroup<SwingComponentGroup, SwingComponent> {
    KELBRIN_GROUP(SwingComponentGroup)
};

} // namespace Tavrilo
