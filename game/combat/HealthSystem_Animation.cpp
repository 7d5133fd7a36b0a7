// The health's two animations, each a per-frame event of the event invoker kept in handleAnimationEvent
// (a new one cancels the running one where it stands), and the health bar requests.
//   Flash: colours start at damagedColor and scale at damagedScaleCurve(0); over the transition the
//          colours return to their initial values and the scale follows the curve; at the end scale 1.
//   Comeback: the model is invisible (scale 0) for the wait, then grows along the two comeback curves
//          while its colours run from colorResurrected back to their initial values; at the end scale 1
//          and the after-death model is hidden.
#include <memory>

#include "framework/event/GameEvent.h"
#include "game/combat/HealthSystem.h"

namespace Tavrilo {

using UpdateEvent = Kelbrin::EventInvokerSystem::UpdateEvent;

namespace {

void SetModelScale(HealthComponent& health, Platform::Vec3 scale) {
    if (Platform::SceneObject* living = health.model.Get()) {
        living->SetLocalScale(scale);
    }
}

// Each recorded renderer's colour at blend 0..1 from `from` back to its initial colour.
void BlendColors(HealthComponent& health, Platform::Color from, float blend) {
    for (const HealthComponent::MeshProperties& mesh : health.meshProperties) {
        if (Platform::MeshRenderer* renderer = mesh.Renderer.Get()) {
            renderer->GetMaterial().SetColor(health.colorPropertyName,
                                             Platform::Color::Lerp(from, mesh.InitialColor, blend));
        }
    }
}

void HideAfterDeathModel(HealthComponent& health) {
    if (Platform::SceneObject* afterDeath = health.modelAfterDied.Get()) {
        afterDeath->SetActive(false);
    }
}

} // namespace

void HealthSystem::StartAnimation(HealthComponent& health, std::shared_ptr<UpdateEvent> event) {
    health.handleAnimationEvent = std::move(event);
    gameEvent->OnUpdateInvoke.Raise(health.handleAnimationEvent);
}

void HealthSystem::PlayDamagedAnimation(HealthComponent& health) {
    if (Platform::AnimationController* animator = health.animator.Get();
        animator != nullptr && health.canUseAnimator) {
        animator->Play(HealthComponent::Animation_Damaged, 0, 0.0f);
    }
    if (health.handleAnimationEvent) {
        gameEvent->OnRemoveInvoke.Raise(health.handleAnimationEvent);
    }
    // A hit cuts a comeback short; its end would have hidden the after-death model, which a living
    // entity never shows.
    HideAfterDeathModel(health);
    BlendColors(health, health.damagedColor, 0.0f);
    SetModelScale(health, Platform::Vec3::One() * health.damagedScaleCurve.Evaluate(0.0f));

    const Platform::Handle<HealthComponent> handle(&health);
    const float duration = health.damagedColorTransitionDuration;
    auto elapsed = std::make_shared<float>(0.0f);
    auto step = [handle, duration, elapsed](float deltaTime) {
        HealthComponent* h = handle.Get();
        if (h == nullptr) {
            return;
        }
        *elapsed += deltaTime;
        const float s = *elapsed / duration;
        SetModelScale(*h, Platform::Vec3::One() * h->damagedScaleCurve.Evaluate(s));
        BlendColors(*h, h->damagedColor, s);
    };
    auto isRunning = [handle, duration, elapsed] { return handle && *elapsed < duration; };
    auto finish = [handle] {
        if (HealthComponent* h = handle.Get()) {
            SetModelScale(*h, Platform::Vec3::One());
            BlendColors(*h, h->damagedColor, 1.0f);
        }
    };
    StartAnimation(health, std::make_shared<UpdateEvent>(step, isRunning, finish));
}

void HealthSystem::PlayResurrectedAnimation(HealthComponent& health) {
    if (health.handleAnimationEvent) {
        gameEvent->OnRemoveInvoke.Raise(health.handleAnimationEvent);
    }
    SetModelScale(health, Platform::Vec3::Zero());
    BlendColors(health, health.colorResurrected, 0.0f);

    const Platform::Handle<HealthComponent> handle(&health);
    const float duration = health.ressurectedAnimationDuration;
    struct Progress {
        float elapsed = 0.0f;
        float wait = 0.0f;
    };
    auto progress = std::make_shared<Progress>(Progress{0.0f, health.ressurectedAnimationCooldownDuration});
    auto step = [handle, duration, progress](float deltaTime) {
        HealthComponent* h = handle.Get();
        if (h == nullptr) {
            return;
        }
        if (progress->wait > 0.0f) {
            progress->wait -= deltaTime;
            return;
        }
        progress->elapsed += deltaTime;
        const float u = progress->elapsed / duration;
        const float xz = h->ressurectedScaleCurveXZ.Evaluate(u);
        SetModelScale(*h, {xz, h->ressurectedScaleCurveY.Evaluate(u), xz});
        BlendColors(*h, h->colorResurrected, u);
    };
    auto isRunning = [handle, duration, progress] { return handle && progress->elapsed < duration; };
    auto finish = [handle] {
        if (HealthComponent* h = handle.Get()) {
            SetModelScale(*h, Platform::Vec3::One());
            HideAfterDeathModel(*h);
        }
    };
    StartAnimation(health, std::make_shared<UpdateEvent>(step, isRunning, finish));
}

void HealthSystem::UpdateHealthBar(HealthComponent& health) {
    HealthBarComponent* bar = health.healthBar.Get();
    if (bar == nullptr) {
        Platform::SceneObject* point = health.healthBarPos.Get();
        if (point == nullptr) {
            return;
        }
        bar = gameEvent->OnSpawnHealthBar.Raise(health.healthBarPrefab.Get(), *point);
        if (bar == nullptr) {
            return;
        }
        health.healthBar = bar;
    }
    const std::int32_t maximum = health.CurrentMaxHealth();
    const float ratio =
        maximum > 0 ? static_cast<float>(health.currentHealth) / static_cast<float>(maximum) : 0.0f;
    gameEvent->OnUpdateHealthBar.Raise(*bar, ratio);
}

void HealthSystem::UpdateOrSilentlyHideHealthBar(HealthComponent& health) {
    if (health.currentHealth < health.CurrentMaxHealth()) {
        UpdateHealthBar(health);
        return;
    }
    if (HealthBarComponent* bar = health.healthBar.Get()) {
        health.healthBar = nullptr;
        gameEvent->OnRemoveHealthBarSilently.Raise(*bar);
    }
}

} // namespace Tavrilo
