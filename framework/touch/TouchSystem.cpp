/*
 * Reads the first touch each frame, raises the signal for its phase, runs the double-tap and
 * long-press timers, and measures a pinch when there are exactly two touches. The timers and
 * previous positions carry over from frame to frame, so the order inside OnUpdate matters. The
 * previous positions are overwritten last, after the moves and the pinch have been worked out from
 * them.
 */
#include "framework/touch/TouchSystem.h"

#include "framework/event/GameEvent.h"
#include "platform/Services.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"

namespace Kelbrin {

void TouchSystem::SetupEvents() {
    gameEvent->onEnableTounch.Attach<&TouchSystem::onEnableTounch>(this);
}

void TouchSystem::onEnableTounch(bool _enable) {
    isEnabled = _enable;
}

void TouchSystem::ReadTouch(int index, TouchInfo& phase, Platform::Vec3& position, Platform::Vec3 previous,
                            Platform::Vec3& delta) const {
    phase = touches_.GetTouchInfo(index);
    position = touches_.GetTouchPosition(index);
    // Only a Moved touch gets a delta: on Began, previous still belongs to an earlier touch, and a
    // new finger at x = 300 after one at x = 10 would count as a move of 290.
    delta = phase == TouchInfo::Moved ? position - previous : Platform::Vec3{};
}

void TouchSystem::RaisePhase() {
    switch (info) {
    case TouchInfo::Began:
        gameEvent->onOneTouchBegin.Raise(touchPos);
        // Raising the double tap also clears the check, so a third quick tap opens a new pair
        // instead of making a second double tap with the one before it.
        if (isDoubleTapCheck && doubleTapCheckSec < DoubleTapSecond) {
            isDoubleTapCheck = false;
            gameEvent->onDoubleTouch.Raise(touchPos);
        } else if (!isDoubleTapCheck) {
            isDoubleTapCheck = true;
            doubleTapCheckSec = 0.0f;
        }
        break;
    case TouchInfo::Moved:
        gameEvent->onOneTouchMove.Raise(touchPos);
        break;
    case TouchInfo::Stationary:
        gameEvent->onOneTouchStayed.Raise(touchPos);
        break;
    case TouchInfo::Ended:
        gameEvent->onOneTouchEnded.Raise(touchPos);
        break;
    case TouchInfo::Canceled:
        gameEvent->onOneTouchCanceled.Raise(touchPos);
        break;
    case TouchInfo::None:
        break;
    }
}

void TouchSystem::WatchLongPress(float deltaTime) {
    if (info == TouchInfo::Began) {
        isLongTouchCheck = true;
        longTouchCheckSec = 0.0f;
    }
    if (!isLongTouchCheck) {
        return;
    }
    // This is one frame's move, not the distance from where the finger landed: steps of 2 units
    // keep the press alive however many there are, while a single step of 4 ends it.
    const float moved = deltaPos.Magnitude();
    if (info == TouchInfo::Ended || info == TouchInfo::Canceled || moved > LongTouchPermitDelta) {
        isLongTouchCheck = false;
        return;
    }
    // Moved has to count as held too, because a held mouse button reports Moved even when it stays
    // still. At 0.1 s a frame the sum passes 0.78 on the eighth held frame.
    if ((info == TouchInfo::Moved && moved < LongTouchPermitDelta) || info == TouchInfo::Stationary) {
        longTouchCheckSec += deltaTime;
    }
    if (longTouchCheckSec > LongTouchSecond) {
        // Cleared before the raise, so one touch gives at most one long press; the next Began arms
        // it again.
        isLongTouchCheck = false;
        gameEvent->onLongTouchBegin.Raise(touchPos);
    }
}

void TouchSystem::OnUpdate(float deltaTime) {
    if (!isEnabled) {
        return;
    }
    touches_.Refresh(services != nullptr ? services->pointer : nullptr,
                     services != nullptr ? services->ui : nullptr);
    PinchDelta = 0.0f;
    // Aged before the new touch is read: a check at 0.25 s with a 0.1 s frame expires here, and a
    // Began in this frame then starts a new pair.
    if (isDoubleTapCheck) {
        doubleTapCheckSec += deltaTime;
        isDoubleTapCheck = doubleTapCheckSec < DoubleTapSecond;
    }
    if (touches_.TouchCount() == 0) {
        return;
    }
    ReadTouch(0, info, touchPos, prevTouchPos, deltaPos);
    RaisePhase();
    WatchLongPress(deltaTime);
    if (touches_.TouchCount() == 2) {
        ReadTouch(1, info2, touchPos2, prevTouchPos2, deltaPos2);
        const auto settled = [](TouchInfo phase) {
            return phase != TouchInfo::None && phase != TouchInfo::Began;
        };
        // Both fingers must be past Began, since a new finger has no previous position of its own
        // yet. A distance going from 100 to 120 gives a PinchDelta of 20.
        if (settled(info) && settled(info2)) {
            betweenMag = (touchPos - touchPos2).Magnitude();
            prevBetweenMag = (prevTouchPos - prevTouchPos2).Magnitude();
            PinchDelta = betweenMag - prevBetweenMag;
        }
    }
    prevTouchPos = touchPos;
    prevTouchPos2 = touchPos2;
}

// A missing service or main camera counts as a miss; hit is nulled first, so it never keeps the
// caller's old value.
bool TouchSystem::isHit(Platform::Vec3 position, Platform::SceneObject*& hit, float distance) {
    hit = nullptr;
    if (services == nullptr || services->scenes == nullptr || services->physics == nullptr) {
        return false;
    }
    const Platform::Camera* camera = Platform::Camera::Main(*services->scenes);
    if (camera == nullptr) {
        return false;
    }
    const std::optional<Platform::RaycastHit> met =
        services->physics->Raycast(camera->ScreenPointToRay(position), distance);
    hit = met ? met->object : nullptr;
    return met.has_value();
}

TouchSystem::HitInfo TouchSystem::getHitInfo(Platform::Vec3 position) {
    HitInfo found;
    found.hit = isHit(position, found.object, std::numeric_limits<float>::infinity());
    return found;
}

} // namespace Kelbrin
