// The animation states of a price panel (ResDotPoleSystem::AnimationState): the shared show, idle, hide and
// hidden states, the beat of a payment and the completion with its turning check mark.
#pragma once

#include "game/economy/DotPoleAnimationState.h"
#include "game/economy/ResDotPoleComponent.h"

namespace Tavrilo {

// The panel's scale along the beat curve from 0; opacity untouched.
class ResDotPoleBeatState final : public DotPoleAnimation::FiniteState<ResDotPoleComponent> {
public:
    explicit ResDotPoleBeatState(ResDotPoleComponent& component);
    void Update(float deltaTime) override;
    void Done() override;
};

// The panel shrinks and fades along the show curves played backwards while the check mark grows and turns.
class ResDotPoleCompleteState final : public DotPoleAnimation::FiniteState<ResDotPoleComponent> {
public:
    using FiniteState::FiniteState;
    void Update(float deltaTime) override;
    void Done() override;
};

} // namespace Tavrilo
