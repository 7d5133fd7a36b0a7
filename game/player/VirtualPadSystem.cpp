#include "game/player/VirtualPadSystem.h"

#include <cmath>
#include <memory>

#include "framework/event/GameEvent.h"
#include "game/player/VirtualPadComponent.h"

namespace Tavrilo {

namespace {

// Below this finger distance (screen units) the direction is zero.
constexpr float MIN_DISTANCE = 0.00001f;

using UpdateEvent = Kelbrin::EventInvokerSystem::UpdateEvent;

void SetPanelScale(const VirtualPadComponent& pad, float curveTime) {
    if (Platform::LayoutRect* panel = pad.panel.Get()) {
        panel->GetSceneObject().SetLocalScale(Platform::Vec3::One() * pad.showCurve.Evaluate(curveTime));
    }
}

} // namespace

void VirtualPadSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&VirtualPadSystem::OnSpawnedEntity>(this);
    gameEvent->OnInputTapPos.Attach<&VirtualPadSystem::OnInputTapPos>(this);
    gameEvent->OnInputReleaseTap.Attach<&VirtualPadSystem::OnInputReleaseTap>(this);
}

Platform::Vec2 VirtualPadSystem::PadDirection(Platform::Vec2 pos, Platform::Vec2 centre, float radius) {
    const Platform::Vec2 d = pos - centre;
    const float n = d.Magnitude();
    // An offset that is not a finite number (a finger or a centre at infinity or NaN) is no direction.
    if (!std::isfinite(n) || n <= MIN_DISTANCE || radius <= 0.0f) {
        return Platform::Vec2::Zero();
    }
    const float m = n < radius ? n : radius;
    return d * (m / n / radius);
}

void VirtualPadSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    if (component != nullptr) {
        return;
    }
    if (auto* pad = entity.GetComponent<VirtualPadComponent>()) {
        component = pad;
        component->ResetRuntimeData();
    }
}

void VirtualPadSystem::OnInputTapPos(Platform::Vec2 pos) {
    if (component == nullptr) {
        return;
    }
    if (component->isShowing) {
        Move(pos);
    } else {
        Show(pos);
    }
}

void VirtualPadSystem::OnInputReleaseTap() {
    if (component != nullptr) {
        Hide();
    }
}

void VirtualPadSystem::Show(Platform::Vec2 pos) {
    Platform::LayoutRect* panel = component->panel.Get();
    if (panel != nullptr) {
        panel->GetSceneObject().SetActive(true);
    }
    component->isShowing = true;
    if (panel != nullptr) {
        panel->GetSceneObject().SetPosition({pos.x, pos.y, 0.0f});
    }
    if (Platform::LayoutRect* knob = component->pad.Get()) {
        knob->GetSceneObject().SetLocalPosition(Platform::Vec3::Zero());
    }
    StartShowAnimation();
    gameEvent->OnVirtualPadShowed.Raise();
}

void VirtualPadSystem::Move(Platform::Vec2 pos) {
    Platform::LayoutRect* panel = component->panel.Get();
    if (panel == nullptr) {
        return;
    }
    const float r = panel->GetRect().Width() * 0.5f;
    const Platform::Vec3 centre = panel->GetSceneObject().Position();
    const Platform::Vec2 direction = PadDirection(pos, {centre.x, centre.y}, r);
    if (Platform::LayoutRect* knob = component->pad.Get()) {
        knob->GetSceneObject().SetLocalPosition({direction.x * r, direction.y * r, 0.0f});
    }
    gameEvent->OnVirtualPadPos.Raise(direction);
}

void VirtualPadSystem::Hide() {
    component->isShowing = false;
    gameEvent->OnVirtualPadHidden.Raise();
    StartHideAnimation();
}

void VirtualPadSystem::CancelShowEvent() {
    if (component->handleShowEvent != nullptr) {
        gameEvent->OnRemoveInvoke.Raise(component->handleShowEvent);
        component->handleShowEvent = nullptr;
    }
}

void VirtualPadSystem::StartShowAnimation() {
    CancelShowEvent();
    VirtualPadComponent* pad = component;
    auto elapsed = std::make_shared<float>(0.0f);
    component->handleShowEvent = std::make_shared<UpdateEvent>(
        [pad, elapsed](float deltaTime) {
            *elapsed += deltaTime;
            SetPanelScale(*pad, *elapsed / VirtualPadComponent::SHOW_DURATION);
        },
        [elapsed] { return *elapsed < VirtualPadComponent::SHOW_DURATION; });
    gameEvent->OnUpdateInvoke.Raise(component->handleShowEvent);
}

void VirtualPadSystem::StartHideAnimation() {
    CancelShowEvent();
    VirtualPadComponent* pad = component;
    auto remaining = std::make_shared<float>(VirtualPadComponent::SHOW_DURATION);
    component->handleShowEvent = std::make_shared<UpdateEvent>(
        [pad, remaining](float deltaTime) {
            *remaining -= deltaTime;
            SetPanelScale(*pad, *remaining / VirtualPadComponent::SHOW_DURATION);
        },
        [remaining] { return *remaining > 0.0f; },
        [pad] {
            if (Platform::LayoutRect* panel = pad->panel.Get()) {
                panel->GetSceneObject().SetActive(false);
            }
        });
    gameEvent->OnUpdateInvoke.Raise(component->handleShowEvent);
}

} // namespace Tavrilo
