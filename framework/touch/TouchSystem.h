// Turns the touches of each frame into one-finger signals (begin, move, stay, end, cancel), a double tap
// (a second touch within 0.3 s), a long press (a finger held within 3 units for 0.78 s) and, with two
// fingers, the change of their distance (PinchDelta). It also tests a screen point against the physics
// colliders along a ray from the main camera.
// Serves: onEnableTounch
// Raises: onOneTouchBegin, onOneTouchMove, onOneTouchStayed, onOneTouchEnded, onOneTouchCanceled,
//         onDoubleTouch, onLongTouchBegin (each with the first touch's screen position)
#pragma once

#include <limits>

#include "framework/systems/AGameSystem.h"
#include "framework/touch/MultiPlatformTouchUtils.h"
#include "platform/math/Vec3.h"

namespace Platform {
class SceneObject;
}

namespace Kelbrin {

class TouchSystem final : public AGameSystem, public IUpdateSystem {
    KELBRIN_SYSTEM(TouchSystem)

public:
    // Seconds within which a second touch is a double tap.
    static constexpr float DoubleTapSecond = 0.3f;
    // Seconds a finger must be held for a long press.
    static constexpr float LongTouchSecond = 0.78f;
    // Screen units a held finger may move in a frame and still count as held.
    static constexpr float LongTouchPermitDelta = 3.0f;

    // What a ray from the main camera through a screen point met first.
    struct HitInfo {
        bool hit = false;
        Platform::SceneObject* object = nullptr;
    };

    TouchInfo info = TouchInfo::None;
    TouchInfo info2 = TouchInfo::None;
    Platform::Vec3 touchPos;
    Platform::Vec3 touchPos2;
    Platform::Vec3 prevTouchPos;
    Platform::Vec3 prevTouchPos2;
    Platform::Vec3 deltaPos;
    Platform::Vec3 deltaPos2;
    float betweenMag = 0.0f;
    float prevBetweenMag = 0.0f;
    // The change of the two fingers' distance this frame: positive when they move apart.
    float PinchDelta = 0.0f;
    bool isDoubleTapCheck = false;
    float doubleTapCheckSec = 0.0f;
    bool isLongTouchCheck = false;
    float longTouchCheckSec = 0.0f;
    bool isEnabled = true;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    // Whether the ray through the screen position meets a collider within distance; hit is what it met.
    bool isHit(Platform::Vec3 position, Platform::SceneObject*& hit, float distance);
    // The same without a limit on the distance.
    HitInfo getHitInfo(Platform::Vec3 position);

private:
    void onEnableTounch(bool _enable);
    // Reads the phase and position of touch index into phase and position, and its move since the last
    // frame (zero unless it moved) into delta.
    void ReadTouch(int index, TouchInfo& phase, Platform::Vec3& position, Platform::Vec3 previous,
                   Platform::Vec3& delta) const;
    void RaisePhase();
    void WatchLongPress(float deltaTime);

    MultiPlatformTouchUtils touches_;
};

} // namespace Kelbrin
