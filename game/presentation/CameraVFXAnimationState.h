// The effects the camera rig plays: the upgrade celebration (overlay scale and fade, field-of-view beat) and
// a shake. One runs at a time; each restores what it changed when it finishes (Done), whether it ran out or
// a newer effect ended it.
#pragma once

#include "game/presentation/CameraVFXComponent.h"
#include "platform/math/Vec3.h"
#include "platform/reflect/Handle.h"
#include "platform/render/Camera.h"
#include "platform/scene/CallbackList.h"
#include "platform/scene/SceneObject.h"

namespace Platform {
class Random;
}

namespace Tavrilo {

class CameraVFXAnimationState {
public:
    explicit CameraVFXAnimationState(CameraVFXComponent& component) : Component(&component) {}
    virtual ~CameraVFXAnimationState() = default;
    CameraVFXAnimationState(const CameraVFXAnimationState&) = delete;
    CameraVFXAnimationState& operator=(const CameraVFXAnimationState&) = delete;

    // One frame of deltaTime seconds.
    virtual void Update(float deltaTime) = 0;
    // Finishes: restores what the effect changed, sets IsDone and invokes OnDone.
    virtual void Done();

    Platform::Handle<CameraVFXComponent> Component;
    // Seconds since the start.
    float Time = 0.0f;
    bool IsDone = false;
    Platform::CallbackList<> OnDone;
};

class AnimationState_Upgrade final : public CameraVFXAnimationState {
public:
    // Puts the overlay at its curves' start values and the field of view at the component's initialFOV.
    AnimationState_Upgrade(CameraVFXComponent& component, Platform::Camera* mainCamera);

    void Update(float deltaTime) override;
    void Done() override;

private:
    void SetOverlay(float r);
    void SetFieldOfView(float degrees);

    Platform::Handle<Platform::Camera> camera_;
};

class AnimationState_Shake final : public CameraVFXAnimationState {
public:
    // The rig shakes about targetPos's world position plus targetPosOffset: the camera rig's target and
    // offset when the rig follows one, else the main camera's object.
    AnimationState_Shake(CameraVFXComponent& component, const ShakeProperties& shakeProperties,
                         Platform::Camera* mainCamera, Platform::Random& random);

    void Update(float deltaTime) override;
    void Done() override;

    Platform::Handle<Platform::SceneObject> targetPos;
    Platform::Vec3 targetPosOffset;
    ShakeProperties shake;

private:
    // Where the rig rests: targetPos's world position plus the offset; the rig's own position without one.
    Platform::Vec3 Base() const;

    Platform::Random* random_;
};

} // namespace Tavrilo
