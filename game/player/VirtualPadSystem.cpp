/*
 * Turns pointer positions and releases into a pad on screen and a direction for listeners. The
 * component's isShowing flag picks the path: the first position places the pad, later ones move
 * the knob and raise the direction, and a release clears the flag without waiting for the
 * animation. Show and hide animations share one slot, handleShowEvent, so starting either
 * withdraws the one before it.
 */
#include "game/player/VirtualPadSystem.h"

#include <cmath>
#include <memory>

#include "framework/event/GameEvent.h"
#include "framework/systems/SpawnedComponent.h"

namespace Tavrilo {

namespace {

// Below this finger distance (screen units) the direction is zero.
constexpr float MIN_DISTANCE = 0.00001f;

using UpdateEvent = Kelbrin::EventInvokerSystem::UpdateEvent;

// The pad's panel, or null once the pad or its panel is gone.
Platform::LayoutRect* Panel(const Platform::Handle<VirtualPadComponent>& pad) {
    const VirtualPadComponent* p = pad.Get();
    return p != nullptr ? p->panel.Get() : nullptr;
}

void SetPanelScale(const Platform::Handle<VirtualPadComponent>& pad, float curveTime) {
    if (Platform::LayoutRect* panel = Panel(pad)) {
        // A non-null panel means the handle resolved, so pad needs no check of its own here.
        panel->GetSceneObject().SetLocalScale(Platform::Vec3::One() * pad->showCurve.Evaluate(curveTime));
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
    // Caps the length while keeping the angle. With radius 50, an offset of (15, 20) has n = 25
    // and gives (0.3, 0.4); an offset of (60, 80) has n = 100, is cut to m = 50 and gives (0.6,
    // 0.8), length 1.
    const float m = n < radius ? n : radius;
    return d * (m / n / radius);
}

void VirtualPadSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    Kelbrin::TakeFirstSpawned(component, entity);
}

void VirtualPadSystem::OnInputTapPos(Platform::Vec2 pos) {
    VirtualPadComponent* pad = component.Get();
    if (pad == nullptr) {
        return;
    }
    if (pad->isShowing) {
        Move(*pad, pos);
    } else {
        Show(*pad, pos);
    }
}

void VirtualPadSystem::OnInputReleaseTap() {
    if (VirtualPadComponent* pad = component.Get()) {
        Hide(*pad);
    }
}

void VirtualPadSystem::Show(VirtualPadComponent& pad, Platform::Vec2 pos) {
    Platform::LayoutRect* panel = pad.panel.Get();
    if (panel != nullptr) {
        panel->GetSceneObject().SetActive(true);
    }
    pad.isShowing = true;
    if (panel != nullptr) {
        // The finger's first position becomes the centre that Move measures from, so no direction
        // is raised until the next position arrives.
        panel->GetSceneObject().SetPosition({pos.x, pos.y, 0.0f});
    }
    if (Platform::LayoutRect* knob = pad.pad.Get()) {
        // Recentres the knob, which may still sit where the last drag left it.
        knob->GetSceneObject().SetLocalPosition(Platform::Vec3::Zero());
    }
    StartShowAnimation(pad);
    gameEvent->OnVirtualPadShowed.Raise();
}

void VirtualPadSystem::Move(VirtualPadComponent& pad, Platform::Vec2 pos) {
    Platform::LayoutRect* panel = pad.panel.Get();
    // The panel supplies both centre and reach, so without it no direction is raised; a missing
    // knob only skips the drawing.
    if (panel == nullptr) {
        return;
    }
    const float r = panel->GetRect().Width() * 0.5f;
    const Platform::Vec3 centre = panel->GetSceneObject().Position();
    const Platform::Vec2 direction = PadDirection(pos, {centre.x, centre.y}, r);
    if (Platform::LayoutRect* knob = pad.pad.Get()) {
        knob->GetSceneObject().SetLocalPosition({direction.x * r, direction.y * r, 0.0f});
    }
    gameEvent->OnVirtualPadPos.Raise(direction);
}

void VirtualPadSystem::Hide(VirtualPadComponent& pad) {
    // Cleared before the event and the animation, so a touch that arrives while the pad is still
    // shrinking goes to Show, not Move.
    pad.isShowing = false;
    gameEvent->OnVirtualPadHidden.Raise();
    StartHideAnimation(pad);
}

// The handle is not cleared when an animation ends by itself, so the event withdrawn here may
// already have run out.
void VirtualPadSystem::CancelShowEvent(VirtualPadComponent& pad) {
    if (pad.handleShowEvent != nullptr) {
        gameEvent->OnRemoveInvoke.Raise(pad.handleShowEvent);
        pad.handleShowEvent = nullptr;
    }
}

// The animations outlive the frame that starts them, so they reach the pad through a handle: one still
// running when the pad is destroyed finds nothing to scale.
void VirtualPadSystem::StartShowAnimation(VirtualPadComponent& pad) {
    // A hide left running would switch off the panel that Show has just switched on.
    CancelShowEvent(pad);
    const Platform::Handle<VirtualPadComponent> held = &pad;
    // Shared because the step and the condition are separate lambdas that must see the same
    // counter.
    auto elapsed = std::make_shared<float>(0.0f);
    pad.handleShowEvent = std::make_shared<UpdateEvent>(
        [held, elapsed](float deltaTime) {
            *elapsed += deltaTime;
            // At 0.075 s the curve is read at 0.5. The last step can pass 1: 0.14 s plus a 0.016 s
            // frame gives 0.156 / 0.15 = 1.04.
            SetPanelScale(held, *elapsed / VirtualPadComponent::SHOW_DURATION);
        },
        [elapsed] { return *elapsed < VirtualPadComponent::SHOW_DURATION; });
    gameEvent->OnUpdateInvoke.Raise(pad.handleShowEvent);
}

void VirtualPadSystem::StartHideAnimation(VirtualPadComponent& pad) {
    CancelShowEvent(pad);
    const Platform::Handle<VirtualPadComponent> held = &pad;
    auto remaining = std::make_shared<float>(VirtualPadComponent::SHOW_DURATION);
    pad.handleShowEvent = std::make_shared<UpdateEvent>(
        [held, remaining](float deltaTime) {
            *remaining -= deltaTime;
            // Counting down plays the show curve backwards, from 1 with 0.15 s left, through 0.5
            // at 0.075 s, to 0 or slightly below.
            SetPanelScale(held, *remaining / VirtualPadComponent::SHOW_DURATION);
        },
        [remaining] { return *remaining > 0.0f; },
        [held] {
            // Switching off belongs to this last callback and not to Hide, since an inactive panel
            // could not be seen shrinking.
            if (Platform::LayoutRect* panel = Panel(held)) {
                panel->GetSceneObject().SetActive(false);
            }
        });
    gameEvent->OnUpdateInvoke.Raise(pad.handleShowEvent);
}

} // namespace Tavrilo
