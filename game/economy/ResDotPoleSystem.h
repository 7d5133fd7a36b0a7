// The price panels' look: each panel follows its zone's stand point on screen, shows the zone's title and
// one "paid/required" counter per price item, and plays its show, beat, idle, hide and completion
// animations.
// Serves: OnSpawnedEntity, OnShowResDotPole, OnBeatResDotPole, OnHideResDotPole, OnCompleteResDotPole,
//         OnUpdateResDotPole
// Raises: nothing
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/event/GameEventTypes.h"
#include "framework/systems/AGameSystem.h"
#include "game/economy/ResDotPoleAnimationState.h"
#include "game/economy/ResDotPoleComponent.h"
#include "game/economy/ResDotPoleData.h"

namespace Tavrilo {

class ResDotPoleSystem final : public Kelbrin::AGameSystem, public Kelbrin::IUpdateSystem {
    KELBRIN_SYSTEM(ResDotPoleSystem)

public:
    using ResDotPoleData = Tavrilo::ResDotPoleData;
    using ResDotPoleCounterData = Tavrilo::ResDotPoleCounterData;
    using AnimationState = ResDotPoleAnimationState;
    using AnimationState_Show = DotPoleAnimation::Show<ResDotPoleComponent>;
    using AnimationState_Beat = ResDotPoleBeatState;
    using AnimationState_Idle = DotPoleAnimation::Idle<ResDotPoleComponent>;
    using AnimationState_Hide = DotPoleAnimation::Hide<ResDotPoleComponent>;
    using AnimationState_Hidden = DotPoleAnimation::Hidden<ResDotPoleComponent>;
    using AnimationState_Complete = ResDotPoleCompleteState;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    // Bus handlers, in bus order.
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnShowResDotPole(ResDotPoleComponent& pole);
    void OnBeatResDotPole(ResDotPoleComponent& pole);
    void OnHideResDotPole(ResDotPoleComponent& pole);
    void OnCompleteResDotPole(ResDotPoleComponent& pole, const Kelbrin::Callback& onFinished);
    void OnUpdateResDotPole(ResDotPoleComponent& pole, ResDotPoleData& data);

    void PlayIdle(ResDotPoleComponent& pole);
    void PlayHidden(ResDotPoleComponent& pole);
    void SetCounter(ResDotPoleComponent& pole, const ResDotPoleCounterData& counter);
    void FollowTarget(ResDotPoleComponent& pole) const;
};

} // namespace Tavrilo
