// Animates the health bars: each one pops in when it is spawned, follows its point, faces the camera and
// lets its delayed fill trail behind the fill after a hit. A removal with K.O. shrinks the bar away, then
// grows and spins the K.O. sign with its effect and returns the bar to the pool; a silent removal only
// shrinks it away. A new animation always replaces the running one without finishing it.
// Serves: OnSpawnedEntity, OnUpdateHealthBar, OnRemoveHealthBar, OnRemoveHealthBarSilently
// Raises: OnSpawnEntityFromPool, OnSpawnedEntity (the K.O. effect), OnRemovedEntity (the bar)
#pragma once

#include <memory>

#include "framework/ecs/Entity.h"
#include "framework/systems/AGameSystem.h"
#include "game/presentation/HealthBarComponent.h"
#include "platform/scene/CallbackList.h"

namespace Tavrilo {

class HealthBarSystem final : public Kelbrin::AGameSystem, public Kelbrin::IUpdateSystem {
    KELBRIN_SYSTEM(HealthBarSystem)

public:
    using AnimationState = HealthBarAnimationState;

    // The states below apply their curve at Time, then move Time on and finish once it reaches Duration;
    // finishing sets IsDone and runs OnDone once.
    class FinishingState : public AnimationState {
    public:
        using AnimationState::AnimationState;
        bool IsDone = false;
        Platform::CallbackList<> OnDone;

    protected:
        // Moves Time on by deltaTime, at most to Duration(); true when this step finished the state.
        bool Advance(float deltaTime);
        void Finish();
    };

    // fillParent grows along ScaleCurve.
    class AnimationState_Show final : public FinishingState {
    public:
        static constexpr float DURATION = 0.15f;
        AnimationState_Show(HealthBarComponent& component, const Platform::Curve& scaleCurve);
        const Platform::Curve& ScaleCurve;
        float Duration() const override { return DURATION; }
        void OnUpdate(float deltaTime) override;
    };

    // fillParent shrinks along ScaleCurve read backwards, and ends at scale 0.
    class AnimationState_Hide final : public FinishingState {
    public:
        static constexpr float DURATION = 0.15f;
        AnimationState_Hide(HealthBarComponent& component, const Platform::Curve& scaleCurve)
            : FinishingState(component), ScaleCurve(scaleCurve) {}
        const Platform::Curve& ScaleCurve;
        float Duration() const override { return DURATION; }
        void OnUpdate(float deltaTime) override;
    };

    // The K.O. sign grows along ScaleCurve and turns about its z axis RotationCurve turns.
    class AnimationState_KO final : public FinishingState {
    public:
        static constexpr float DURATION = 1.33f;
        AnimationState_KO(HealthBarComponent& component, const Platform::Curve& scaleCurve,
                          const Platform::Curve& rotationCurve);
        const Platform::Curve& ScaleCurve;
        const Platform::Curve& RotationCurve;
        float Duration() const override { return DURATION; }
        void OnUpdate(float deltaTime) override;
    };

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnUpdateHealthBar(HealthBarComponent& bar, float ratio);
    void OnRemoveHealthBar(HealthBarComponent& bar);
    void OnRemoveHealthBarSilently(HealthBarComponent& bar);

    void UpdateBar(HealthBarComponent& bar, float deltaTime);
    // Starts hiding the bar (replacing what runs); then returns it to the pool.
    std::shared_ptr<AnimationState_Hide> StartHiding(HealthBarComponent& bar);
    void StartKO(HealthBarComponent& bar);
    void SpawnKOVFX(HealthBarComponent& bar);
    // Returns the bar to the pool and forgets its animation.
    void RemoveBar(HealthBarComponent& bar);
};

} // namespace Tavrilo
