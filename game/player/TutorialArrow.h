// TutorialArrow: a stretched 3D arrow that runs along the ground from its origin (the player) toward a
// target and fades in and out through the alpha of its material colour "_Color". The model is authored
// one unit long along its forward axis, so its local z scale is the distance to the target.
#pragma once

#include <string_view>

#include "platform/reflect/Handle.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Routine.h"
#include "platform/time/RoutineScheduler.h"

namespace Tavrilo {

class TutorialArrow final : public Platform::Behaviour {
    PLATFORM_BEHAVIOUR(TutorialArrow)

public:
    // Seconds of one fade.
    static constexpr float TRANSITION_DURATION = 0.5f;
    static constexpr std::string_view COLOR = "_Color";

    Platform::Handle<Platform::MeshRenderer> mr;
    Platform::Handle<Platform::SceneObject> origin;
    Platform::Handle<Platform::SceneObject> target;
    // The material's alpha at creation: the alpha of a fully visible arrow.
    float initialColorAlpha = 1.0f;
    // When true the arrow does not fade in.
    bool isForceInvisble = false;
    // The running fade, if any.
    Platform::RoutineHandle corVisible;

    template <class V> void Visit(V& v) { v("mr", mr); }

    Platform::SceneObject* Target() const { return target.Get(); }
    // Switches the arrow on, aims it from origin to target and fades it in.
    void StartAiming(Platform::SceneObject& newOrigin, Platform::SceneObject& newTarget);
    // Stops following at once, fades out and then switches the arrow off.
    void StopAiming();
    void SetForceBeInvisible(bool isInvisible) { isForceInvisble = isInvisible; }

    void Awake() override;
    // Places, turns and stretches the arrow while it has an origin and a target.
    void Update(float deltaTime) override;

private:
    float Alpha() const;
    void SetAlpha(float alpha);
    void StopFade();
    void FadeIn();
    void FadeOut();
    Platform::Routine FadeInRoutine();
    Platform::Routine FadeOutRoutine();
    Platform::RoutineScheduler* Routines() const;
    float FrameTime() const;
};

} // namespace Tavrilo
