// The animation states that price panels and static labels share (their systems name them
// AnimationState_Show, _Idle, _Hide and _Hidden): the show along the show curves, the idle blink of the pole
// graphic, the hide (the show played backwards) and hidden. "Scale" is the local scale of the main canvas
// group's object on all axes, "alpha" the main canvas group's opacity. A state that ends runs OnDone once;
// the owning system uses it to move on to the next state. Pole is a component with the show and idle
// fields of both panels.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"

namespace Tavrilo::DotPoleAnimation {

template <class Pole> class State {
public:
    explicit State(Pole& component) : Component(component) {}
    virtual ~State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    Pole& Component;
    // Seconds into the state.
    float Time = 0.0f;

    virtual void Update(float deltaTime) = 0;

protected:
    void SetScale(float scale) const {
        if (Platform::CanvasGroup* main = Component.mainCanvasGroup.Get()) {
            main->GetSceneObject().SetLocalScale({scale, scale, scale});
        }
    }
    void SetAlpha(float alpha) const {
        if (Platform::CanvasGroup* main = Component.mainCanvasGroup.Get()) {
            main->alpha = std::clamp(alpha, 0.0f, 1.0f);
        }
    }
    // The show curves at u, on scale and alpha.
    void ShowAt(float u) const {
        SetScale(Component.showScaleCurve.Evaluate(u));
        SetAlpha(Component.showOpacityCurve.Evaluate(u));
    }
};

// A state with an end: IsDone turns true once, when Done runs, and OnDone follows.
template <class Pole> class FiniteState : public State<Pole> {
public:
    using State<Pole>::State;

    std::function<void()> OnDone;
    bool IsDone = false;

    virtual void Done() {
        IsDone = true;
        if (OnDone) {
            OnDone();
        }
    }

protected:
    // Advances Time by deltaTime up to just past duration, calls step with the new time, and ends the state
    // the first time the time passes the duration.
    template <class Step> void Advance(float deltaTime, float duration, Step&& step) {
        if (this->Time > duration) {
            return;
        }
        this->Time += deltaTime;
        step(this->Time);
        if (this->Time > duration && !IsDone) {
            Done();
        }
    }
};

template <class Pole> class Show final : public FiniteState<Pole> {
public:
    explicit Show(Pole& component) : FiniteState<Pole>(component) { this->SetScale(0.0f); }
    void Update(float deltaTime) override {
        const float duration = this->Component.showDuration;
        this->Advance(deltaTime, duration, [this, duration](float t) { this->ShowAt(t / duration); });
    }
    void Done() override {
        this->ShowAt(1.0f);
        FiniteState<Pole>::Done();
    }
};

template <class Pole> class Idle final : public State<Pole> {
public:
    using State<Pole>::State;
    void Update(float deltaTime) override {
        const float duration = this->Component.idleDuration;
        this->Time = std::fmod(this->Time + deltaTime, duration);
        if (Platform::CanvasGroup* pole = this->Component.poleCanvasGroup.Get()) {
            pole->alpha =
                std::clamp(this->Component.poleIdleOpacityCurve.Evaluate(this->Time / duration), 0.0f, 1.0f);
        }
    }
};

template <class Pole> class Hide final : public FiniteState<Pole> {
public:
    using FiniteState<Pole>::FiniteState;
    void Update(float deltaTime) override {
        const float duration = this->Component.showDuration;
        this->Advance(deltaTime, duration, [this, duration](float t) { this->ShowAt(1.0f - t / duration); });
    }
    void Done() override {
        this->ShowAt(0.0f);
        FiniteState<Pole>::Done();
    }
};

template <class Pole> class Hidden final : public State<Pole> {
public:
    explicit Hidden(Pole& component) : State<Pole>(component) { this->ShowAt(0.0f); }
    void Update(float) override {}
};

} // namespace Tavrilo::DotPoleAnimation
