// The static labels' look: each label follows its world point on screen, shows its icon row only when it
// has an icon, and plays its show, idle blink and hide animations.
// Serves: OnSpawnedEntity, OnShowStaticDotPole, OnHideStaticDotPole, OnUpdateStaticDotPole
// Raises: nothing
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/event/GameEventTypes.h"
#include "framework/systems/AGameSystem.h"
#include "game/economy/DotPoleAnimationState.h"
#include "game/economy/StaticDotPoleComponent.h"
#include "game/economy/StaticDotPoleData.h"

namespace Tavrilo {

class StaticDotPoleSystem final : public Kelbrin::AGameSystem, public Kelbrin::IUpdateSystem {
    KELBRIN_SYSTEM(StaticDotPoleSystem)

public:
    using StaticDotPoleData = Tavrilo::StaticDotPoleData;
    using AnimationState = StaticDotPoleAnimationState;
    using AnimationState_Show = DotPoleAnimation::Show<StaticDotPoleComponent>;
    using AnimationState_Idle = DotPoleAnimation::Idle<StaticDotPoleComponent>;
    using AnimationState_Hide = DotPoleAnimation::Hide<StaticDotPoleComponent>;
    using AnimationState_Hidden = DotPoleAnimation::Hidden<StaticDotPoleComponent>;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    // Bus handlers, in bus order.
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnShowStaticDotPole(StaticDotPoleComponent& label);
    void OnHideStaticDotPole(StaticDotPoleComponent& label, const Kelbrin::Callback& onDone);
    void OnUpdateStaticDotPole(StaticDotPoleComponent& label, StaticDotPoleData& data);

    void FollowTarget(StaticDotPoleComponent& label) const;
};

} // namespace Tavrilo
