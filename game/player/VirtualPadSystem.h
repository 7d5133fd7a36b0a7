// Draws the virtual pad under the finger: shown at the first position reported while the pointer is
// down, the knob following the finger within the pad's reach, hidden on release; each with a 0.15 s
// scale animation on the invoker. The first pad registered is the pad; later ones are ignored until it is
// destroyed.
// Serves: OnSpawnedEntity, OnInputTapPos, OnInputReleaseTap
// Raises: OnVirtualPadShowed, OnVirtualPadPos, OnVirtualPadHidden, OnUpdateInvoke, OnRemoveInvoke
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/player/VirtualPadComponent.h"
#include "platform/math/Vec2.h"
#include "platform/reflect/Handle.h"

namespace Tavrilo {

class VirtualPadSystem final : public Kelbrin::AGameSystem {
    KELBRIN_SYSTEM(VirtualPadSystem)

public:
    Platform::Handle<VirtualPadComponent> component;

    void SetupEvents() override;

    // The pad direction for a finger at pos: the offset from the panel's centre, capped at radius, divided
    // by radius (length 0 to 1); zero when the offset is not finite. Also where the knob goes: the result
    // times radius.
    static Platform::Vec2 PadDirection(Platform::Vec2 pos, Platform::Vec2 centre, float radius);

private:
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnInputTapPos(Platform::Vec2 pos);
    void OnInputReleaseTap();

    void Show(VirtualPadComponent& pad, Platform::Vec2 pos);
    void Move(VirtualPadComponent& pad, Platform::Vec2 pos);
    void Hide(VirtualPadComponent& pad);
    void StartShowAnimation(VirtualPadComponent& pad);
    void StartHideAnimation(VirtualPadComponent& pad);
    void CancelShowEvent(VirtualPadComponent& pad);
};

} // namespace Tavrilo
