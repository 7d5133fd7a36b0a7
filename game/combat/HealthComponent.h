// HealthComponent: the health of anything that can be hurt (the player, enemies, enemy spawners, resource
// objects and grabbables): its tuning, the parts of the entity a hit or a death changes, the effects of a
// hit, a death and a comeback, and the run-time state. Authored in content and reset when its entity is
// registered; the group below is the one its system iterates.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/ecs/EntityComponent.h"
#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "framework/invoker/EventInvokerSystem.h"
#include "game/common/HVType.h"
#include "game/presentation/HealthBarComponent.h"
#include "platform/animation/AnimationController.h"
#include "platform/math/Color.h"
#include "platform/math/Curve.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/reflect/AssetRef.h"
#include "platform/reflect/FieldIssue.h"
#include "platform/reflect/Handle.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/BoundCallbackList.h"
#include "platform/scene/CallbackList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateRef.h"

namespace Tavrilo {

class HealthComponent final : public Kelbrin::ComponentOf<HealthComponent> {
    KELBRIN_COMPONENT(HealthComponent)

public:
    // A renderer that flashes on damage, with the colour its material had when the health was first set up.
    class MeshProperties {
    public:
        MeshProperties(Platform::MeshRenderer& renderer, const std::string& colorPropertyName);

        Platform::Handle<Platform::MeshRenderer> Renderer;
        Platform::Color InitialColor;
    };

    // Seconds of immunity after each damage (and after registration).
    static constexpr float IMMUNITY_COOLDOWN_DURATION = 0.5f;
    // The animation state a hit plays.
    static constexpr int Animation_Damaged = Platform::AnimationController::Id("damaged");

    // Properties
    // The health is stored in the save document under id.
    bool isSaveable = false;
    // Persistence key, unique among saveable healths; also the analytics name of a custom death.
    std::string id;
    // A death is reported to analytics with id.
    bool useCustomEvent = false;
    bool canInitiallyBeDamaged = true;
    // A death removes the entity; otherwise only its model is swapped and its colliders switched off.
    bool removeEntityWhenDied = true;
    // Maximum health before upgrades.
    std::int32_t baseMaxHealth = 100;
    bool canBeKnockbacked = true;
    // Target classes for extra attacks.
    std::vector<Platform::AssetRef<HVType>> hvTypes;

    // Properties: External Components
    // Receives knockback; may be none.
    Platform::Handle<Platform::PhysicsBody> rigidbody;
    // The living model; hidden on a death without removal.
    Platform::Handle<Platform::SceneObject> model;
    // Shown after a death without removal (a stump, a ruin); may be none.
    Platform::Handle<Platform::SceneObject> modelAfterDied;
    // Renderers that flash on damage.
    std::vector<Platform::Handle<Platform::MeshRenderer>> meshes;
    // Switched off on a death without removal.
    std::vector<Platform::Handle<Platform::Collider>> colliders;
    bool isInitiallyShowHealthBar = false;
    // The bar template; none takes the health-bar provider's default.
    Platform::TemplateRef<Kelbrin::EntityComponent> healthBarPrefab;
    // Where the bar follows.
    Platform::Handle<Platform::SceneObject> healthBarPos;
    // The material colour property that flashes.
    std::string colorPropertyName = "_Color";
    // Callbacks on scene objects run on death.
    Platform::BoundCallbackList boundEvent_OnDied;

    // Properties: Damaged Animations
    // Plays the state "damaged" on a hit; may be none.
    Platform::Handle<Platform::AnimationController> animator;
    Platform::Color damagedColor{1.0f, 0.0f, 0.0f, 1.0f};
    // Seconds of the flash and the squash.
    float damagedColorTransitionDuration = 0.25f;
    // Model scale over the flash, argument 0..1; starts and ends near 1. Left out, the model keeps its size.
    Platform::Curve damagedScaleCurve = Platform::Curve::Constant(1.0f);
    // Effect spawned on each heal; may be none.
    Platform::TemplateRef<Kelbrin::EntityComponent> healVFXPrefab;

    // Properties: Died Animations
    Platform::TemplateRef<Kelbrin::EntityComponent> splitAnimationPrefab;
    Platform::TemplateRef<Kelbrin::EntityComponent> dieVFXPrefab;
    Platform::Handle<Platform::SceneObject> dieVFXPosition;

    // Properties: Ressurected Animations
    // Colour at the start of the comeback.
    Platform::Color colorResurrected = Platform::Color::White();
    // Seconds the model stays invisible before it grows.
    float ressurectedAnimationCooldownDuration = 0.75f;
    // Seconds of the growth.
    float ressurectedAnimationDuration = 2.0f;
    // Model y scale and x, z scale over the growth, argument 0..1; run from 0 to 1 (left out: straight).
    Platform::Curve ressurectedScaleCurveY = Platform::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Platform::Curve ressurectedScaleCurveXZ = Platform::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // Required for anything that can come back.
    Platform::TemplateRef<Kelbrin::EntityComponent> ressurectedVFXPrefab;
    Platform::Handle<Platform::SceneObject> ressurectedVFXPos;

    // Runtime
    // The mesh colours have been recorded (on the first registration only).
    bool isInitialized = false;
    bool canBeDamaged = true;
    bool isDead = false;
    // Bonus from upgrades.
    std::int32_t upgradedMaxHealth = 0;
    // In [0, CurrentMaxHealth()].
    std::int32_t currentHealth = 0;
    // The "damaged" state may be played (false while held on the rope).
    bool canUseAnimator = true;
    // Game time of the last damage, or moved ahead by an immunity bonus.
    float lastDamagedTime = 0.0f;
    std::vector<MeshProperties> meshProperties;
    // The bar shown, or none.
    Platform::Handle<HealthBarComponent> healthBar;
    // The running flash or comeback.
    std::shared_ptr<Kelbrin::EventInvokerSystem::UpdateEvent> handleAnimationEvent;
    // Filled by set-up with one step per sibling component; never saved. OnDamaged gets the damage asked for.
    Platform::CallbackList<std::int32_t> OnDamaged;
    Platform::CallbackList<> OnDied;
    Platform::CallbackList<> OnResurrected;

    std::int32_t CurrentMaxHealth() const { return baseMaxHealth + upgradedMaxHealth; }
    // Switches every collider of colliders on or off.
    void SetCollidersEnabled(bool enabled);
    // Within IMMUNITY_COOLDOWN_DURATION of the last damage at game time now.
    bool IsTemporarilyImmune(float now) const { return now < lastDamagedTime + IMMUNITY_COOLDOWN_DURATION; }

    template <class V> void Visit(V& v) {
        v("isSaveable", isSaveable);
        v("id", id);
        v("useCustomEvent", useCustomEvent);
        v("canInitiallyBeDamaged", canInitiallyBeDamaged);
        v("removeEntityWhenDied", removeEntityWhenDied);
        v("baseMaxHealth", baseMaxHealth);
        v("canBeKnockbacked", canBeKnockbacked);
        v("hvTypes", hvTypes);
        v("rigidbody", rigidbody);
        v("model", model);
        v("modelAfterDied", modelAfterDied);
        v("meshes", meshes);
        v("colliders", colliders);
        v("isInitiallyShowHealthBar", isInitiallyShowHealthBar);
        v("healthBarPrefab", healthBarPrefab);
        v("healthBarPos", healthBarPos);
        v("colorPropertyName", colorPropertyName);
        v("boundEvent_OnDied", boundEvent_OnDied);
        v("animator", animator);
        v("damagedColor", damagedColor);
        v("damagedColorTransitionDuration", damagedColorTransitionDuration);
        v("damagedScaleCurve", damagedScaleCurve);
        v("healVFXPrefab", healVFXPrefab);
        v("splitAnimationPrefab", splitAnimationPrefab);
        v("dieVFXPrefab", dieVFXPrefab);
        v("dieVFXPosition", dieVFXPosition);
        v("colorResurrected", colorResurrected);
        v("ressurectedAnimationCooldownDuration", ressurectedAnimationCooldownDuration);
        v("ressurectedAnimationDuration", ressurectedAnimationDuration);
        v("ressurectedScaleCurveY", ressurectedScaleCurveY);
        v("ressurectedScaleCurveXZ", ressurectedScaleCurveXZ);
        v("ressurectedVFXPrefab", ressurectedVFXPrefab);
        v("ressurectedVFXPos", ressurectedVFXPos);
    }

    // Reports and repairs values the system cannot work with: a maximum health below 1, negative or
    // non-finite durations, an empty damaged scale curve (the model would vanish for the length of every
    // flash) and empty comeback curves (it would stay invisible while it grows back). A saveable health
    // without an id is the scene's problem (a template leaves the id to its instances), reported by the
    // content's check of saveable ids.
    void Validate(Platform::FieldIssues& issues);

    // Back to full health and alive at game time now (so immune for the first half second), model shown,
    // colliders on, callbacks cleared; the mesh colours are recorded on the first call only.
    void ResetRuntimeData(float now);
};

class HealthComponentGroup final : public Kelbrin::ComponentGroup<HealthComponentGroup, HealthComponent> {
    KELBRIN_GROUP(HealthComponentGroup)
};

} // namespace Tavrilo
