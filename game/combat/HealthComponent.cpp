/*
 * Repairs authored health settings and puts a health's run-time state back to its starting point
 * for each registration. Validate replaces values the animations cannot work with.
 * ResetRuntimeData records the material colours once, then revives the model and colliders and
 * empties the callback lists, so the steps for sibling components have to be added after it.
 */
#include "game/combat/HealthComponent.h"

#include "platform/reflect/FieldChecks.h"

namespace Tavrilo {

namespace {

// Highest authored maximum health; upgrades add to it, and the sum must stay far from the int32 limit.
constexpr int MAX_AUTHORED_HEALTH = 1'000'000;

} // namespace

// Reads the colour from the material at construction, so it must run before a flash or comeback
// has tinted that material.
HealthComponent::MeshProperties::MeshProperties(Platform::MeshRenderer& renderer,
                                                const std::string& colorPropertyName)
    : Renderer(&renderer), InitialColor(renderer.GetMaterial().GetColor(colorPropertyName)) {}

void HealthComponent::Validate(Platform::FieldIssues& issues) {
    // The 100, 0.25, 0.75 and 2.0 passed in these checks equal the field initialisers in the
    // header; keep the two in step.
    Platform::RequireWithin(baseMaxHealth, 1, MAX_AUTHORED_HEALTH, 100, "baseMaxHealth", issues);
    Platform::RequireNotNegative(damagedColorTransitionDuration, 0.25f, "damagedColorTransitionDuration",
                                 issues);
    Platform::RequireNotNegative(ressurectedAnimationCooldownDuration, 0.75f,
                                 "ressurectedAnimationCooldownDuration", issues);
    Platform::RequireNotNegative(ressurectedAnimationDuration, 2.0f, "ressurectedAnimationDuration", issues);
    if (damagedScaleCurve.keys.empty()) {
        issues.push_back(
            {"damagedScaleCurve", "has no keys (the model would shrink to nothing on every hit)"});
        damagedScaleCurve = Platform::Curve::Constant(1.0f);
    }
    // The pairs hold pointers to the members, so the assignment below repairs the curve itself and
    // not a copy.
    for (auto [curve, name] : {std::pair{&ressurectedScaleCurveY, "ressurectedScaleCurveY"},
                               std::pair{&ressurectedScaleCurveXZ, "ressurectedScaleCurveXZ"}}) {
        if (curve->keys.empty()) {
            issues.push_back({name, "has no keys (the model would stay invisible while it comes back)"});
            *curve = Platform::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        }
    }
}

void HealthComponent::SetCollidersEnabled(bool enabled) {
    for (const Platform::Handle<Platform::Collider>& collider : colliders) {
        if (Platform::Collider* c = collider.Get()) {
            c->SetEnabled(enabled);
        }
    }
}

void HealthComponent::ResetRuntimeData(float now) {
    // A reused entity may still carry a half-faded flash colour; recording again would make that
    // its initial colour and would also list every renderer twice.
    if (!isInitialized) {
        isInitialized = true;
        for (const Platform::Handle<Platform::MeshRenderer>& mesh : meshes) {
            if (Platform::MeshRenderer* renderer = mesh.Get()) {
                meshProperties.emplace_back(*renderer, colorPropertyName);
            }
        }
    }
    isDead = false;
    canBeDamaged = canInitiallyBeDamaged;
    if (Platform::SceneObject* living = model.Get()) {
        living->SetActive(true);
    }
    SetCollidersEnabled(true);
    currentHealth = baseMaxHealth + upgradedMaxHealth;
    upgradedMaxHealth = 0;
    lastDamagedTime = now;
    // Must be true before the companion steps are installed, because the enemy step is added only
    // when it is set.
    canUseAnimator = true;
    healthBar = nullptr;
    // Set-up adds its steps at every registration; without clearing, a respawned entity would run
    // each of them twice.
    OnDamaged.Clear();
    OnDied.Clear();
    OnResurrected.Clear();
}

} // namespace Tavrilo
