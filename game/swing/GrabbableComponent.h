// GrabbableComponent: an object the rope can pick up, swing and throw, and that wears out with every hit:
// its parts, its wear steps of scale and mesh, what it lends the swing while held, what it does when thrown
// and when it breaks, and its run-time state. Authored in content and reset when its entity is registered;
// the group below is the one its system iterates.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/ecs/Entity.h"
#include "framework/ecs/EntityComponent.h"
#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/common/HVAttack.h"
#include "platform/animation/AnimationController.h"
#include "platform/math/Color.h"
#include "platform/math/ColorGradient.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/reflect/FieldChecks.h"
#include "platform/reflect/Handle.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/CallbackList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateRef.h"

namespace Tavrilo {

class GrabbableComponent final : public Kelbrin::ComponentOf<GrabbableComponent> {
    KELBRIN_COMPONENT(GrabbableComponent)

public:
    // A mesh shown once the remaining share of the wear is at most applyDamageCountBelow.
    struct AlternativeMesh {
        // In 0..1.
        float applyDamageCountBelow = 0.0f;
        // The generated shape the mesh slot takes (a MeshFilter shape name).
        std::string mesh;

        template <class V> void Visit(V& v) {
            v("applyDamageCountBelow", applyDamageCountBelow);
            v("mesh", mesh);
        }
    };
    // A scale applied once the remaining share of the wear is at most applyDamageCountBelow.
    struct AlternateScale {
        // In 0..1.
        float applyDamageCountBelow = 1.0f;
        // Times the root's scale at its first registration.
        float scaleMultiplier = 1.0f;

        template <class V> void Visit(V& v) {
            v("applyDamageCountBelow", applyDamageCountBelow);
            v("scaleMultiplier", scaleMultiplier);
        }
    };
    // A rendered mesh: its renderer takes the attack colour when thrown, its mesh slot the wear steps.
    struct MeshProperties {
        Platform::Handle<Platform::MeshRenderer> renderer;
        // Wear steps, the fresh state first (falling applyDamageCountBelow).
        std::vector<AlternativeMesh> healths;

        // Runtime
        // The colour of the colour property when first initialised.
        Platform::Color intitialColor = Platform::Color::White();
        // The mesh slot on the renderer's object.
        Platform::Handle<Platform::MeshFilter> filter;

        template <class V> void Visit(V& v) {
            v("renderer", renderer);
            v("healths", healths);
        }
        // Records the renderer's colour of colorPropertyName and finds the mesh slot.
        void Initialize(const std::string& colorPropertyName);
    };

    // Seconds after a grab or a registration in which the object cannot be grabbed.
    static constexpr float IMMUNITY_COOLDOWN_DURATION = 0.55f;
    // Speed above which a thrown object strikes; below it the throw's appearance ends.
    static constexpr float MIN_VELOCITY_TO_ATTACK = 5.0f;
    // Seconds before a released enemy may walk again.
    static constexpr float ALLOW_TO_MOVE_DELAY = 0.75f;
    // Seconds of the strike window after a throw.
    static constexpr float DURATION_TO_ATTACK = 3.0f;
    // Seconds in which the attack colour fades back.
    static constexpr float DURATION_TO_ATTACK_HALF = 1.5f;
    // Seconds each strike takes off the strike window.
    static constexpr float ATTACK_TIME_INCREMENTER_WHEN_HIT = 1.5f;
    // canAttackTimeAfterThrown at registration: past the window, so nothing of a throw runs.
    static constexpr float NOT_THROWN_ATTACK_TIME = 3.1f;
    // The animation parameter set while the object is held.
    static constexpr int Parameter_Swung = Platform::AnimationController::Id("boo_swung");

    // Properties: External Components
    Platform::Handle<Platform::PhysicsBody> rigidbody;
    // Receives "boo_swung"; may be none.
    Platform::Handle<Platform::AnimationController> animator;
    // Trigger that finds what a thrown object strikes.
    Platform::Handle<ColliderTriggerProxy> attackCollider;
    // Its children are the rope points the coil is drawn through.
    Platform::Handle<Platform::SceneObject> ropePosParent;
    // Solid colliders, off while held.
    std::vector<Platform::Handle<Platform::Collider>> colliders;
    // Scale steps by wear, the fresh state first.
    std::vector<AlternateScale> scales;
    std::vector<MeshProperties> meshes;

    // Properties
    // Grab weight needed to take the object.
    std::int32_t weight = 1;
    // Wear steps until it breaks.
    std::int32_t maxApplyDamageCount = 8;
    // Attack added to the swing while held, and damage of a thrown strike.
    std::int32_t attackPower = 10;
    // Extra attacks against target classes.
    std::vector<HVAttack> hvAttacks;

    // Properties: Appearance
    // The visible model under the root.
    Platform::Handle<Platform::SceneObject> model;
    // Force the model's held and released positions (and the root's rotation while held).
    bool overridePosWhenGrabbed = false;
    Platform::Vec3 posWhenGrabbed;
    Platform::Vec3 posWhenReleased;
    // Force the model's held and released rotations.
    bool overrideRotWhenGrabbed = false;
    // Euler degrees.
    Platform::Vec3 rotWhenGrabbed;
    Platform::Vec3 rotWhenReleased;

    // Properties: Swung
    // Seconds of trail lifetime of the swing while held and of the throw trail.
    float swingModelTrailTime = 0.23f;
    // Forward offset of the swing's trail while held.
    float swingModelTrailOffset = 0.0f;
    // Rope collider centre offset while held, in world units along the rope.
    float swingRopeColCenterOffset = 0.5f;
    // Trail colour while held and thrown.
    Platform::ColorGradient swingModelTrailColor;
    // Pooled effect where it breaks; may be none.
    Platform::TemplateRef<Kelbrin::EntityComponent> brokenVFXPrefab;
    // Debris spawned where it breaks; may be none.
    Platform::TemplateRef<Kelbrin::EntityComponent> selfExploderPrefab;

    // Properties: Thrown
    // Wear steps each thrown strike takes.
    std::int32_t thrownSelfDamage = 1;
    // Pooled trail that follows a thrown object.
    Platform::TemplateRef<Kelbrin::EntityComponent> trailPrefab;
    // Pooled effect of a strike (and of a rope hit while held).
    Platform::TemplateRef<Kelbrin::EntityComponent> hitVFXPrefab;
    // Mesh colour at the moment of a throw.
    Platform::Color attackColor{1.0f, 0.0f, 0.0f, 1.0f};
    std::string meshColorPropertyName = "_Color";

    // Runtime
    // The initial appearance has been recorded (first registration only).
    bool isInitialized = false;
    bool isBroken = false;
    // The throw's appearance has been reset.
    bool isAppearanceResetted = false;
    // Game time of the last grab or registration.
    float lastGrabbedTime = 0.0f;
    // Placement at the first registration.
    Platform::Vec3 initialScale = Platform::Vec3::One();
    Platform::Vec3 initialModelPos;
    Platform::Quat initialModelRot = Platform::Quat::Identity();
    // Children of ropePosParent, collected once; they live and go with the object's own tree.
    std::vector<Platform::SceneObject*> ropePos;
    // Wear steps taken.
    std::int32_t currentApplyDamageCount = 0;
    // Seconds since the last throw plus strike penalties; above DURATION_TO_ATTACK no strike, no throw look.
    float canAttackTimeAfterThrown = NOT_THROWN_ATTACK_TIME;
    // The throw trail entity, or none.
    Platform::Handle<Kelbrin::EntityComponent> currentTrail;
    // Filled by set-up with one step per sibling component; never saved.
    Platform::CallbackList<> OnAppearanceResetted;
    Platform::CallbackList<> OnApplyDamagedToHealthByCountIncreased;
    Platform::CallbackList<> OnBroken;
    Platform::CallbackList<> OnBrokenHealth;
    Platform::CallbackList<> OnGrabbed;

    // Within IMMUNITY_COOLDOWN_DURATION of the last grab or registration at game time now.
    bool IsImmune(float now) const { return now < lastGrabbedTime + IMMUNITY_COOLDOWN_DURATION; }

    template <class V> void Visit(V& v) {
        v("rigidbody", rigidbody);
        v("animator", animator);
        v("attackCollider", attackCollider);
        v("ropePosParent", ropePosParent);
        v("colliders", colliders);
        v("scales", scales);
        v("meshes", meshes);
        v("weight", weight);
        v("maxApplyDamageCount", maxApplyDamageCount);
        v("attackPower", attackPower);
        v("hvAttacks", hvAttacks);
        v("model", model);
        v("overridePosWhenGrabbed", overridePosWhenGrabbed);
        v("posWhenGrabbed", posWhenGrabbed);
        v("posWhenReleased", posWhenReleased);
        v("overrideRotWhenGrabbed", overrideRotWhenGrabbed);
        v("rotWhenGrabbed", rotWhenGrabbed);
        v("rotWhenReleased", rotWhenReleased);
        v("swingModelTrailTime", swingModelTrailTime);
        v("swingModelTrailOffset", swingModelTrailOffset);
        v("swingRopeColCenterOffset", swingRopeColCenterOffset);
        v("swingModelTrailColor", swingModelTrailColor);
        v("brokenVFXPrefab", brokenVFXPrefab);
        v("selfExploderPrefab", selfExploderPrefab);
        v("thrownSelfDamage", thrownSelfDamage);
        v("trailPrefab", trailPrefab);
        v("hitVFXPrefab", hitVFXPrefab);
        v("attackColor", attackColor);
        v("meshColorPropertyName", meshColorPropertyName);
    }
    // Reports a wear count below 1 (the wear share divides by it), negative weights, powers and strike
    // wear, a negative trail time and wear thresholds outside 0..1.
    void Validate(Platform::FieldIssues& issues);

    // Back to a fresh object at game time now: not broken, unworn, immune for IMMUNITY_COOLDOWN_DURATION,
    // at rest, callbacks cleared. The first call records the initial placement, mesh colours and rope
    // points; later calls put the model back to its recorded placement.
    void ResetRuntimeData(float now);
};

class GrabbableComponentGroup final
    : public Kelbrin::ComponentGroup<GrabbableComponentGroup, GrabbableComponent> {
    KELBRIN_GROUP(GrabbableComponentGroup)
};

} // namespace Tavrilo
