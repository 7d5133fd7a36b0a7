/*
 * Plays a burst of icon copies that spread onto a ring and then fly to a target. Play creates the
 * copies and starts two independent routines for each: Burst grows the icon and moves it outwards,
 * Flight later shrinks it towards the target and destroys it. The routines share no state but the
 * icon itself, and their order rests on the waits Play hands them. Both hold handles, since an
 * icon or target may disappear while they are suspended.
 */
#include "game/economy/FlyingIconAnimator.h"

#include <algorithm>
#include <cmath>

#include "platform/Services.h"
#include "platform/math/Curve.h"
#include "platform/math/MathF.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Random.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"

namespace Tavrilo {

namespace {

// The longest random wait before each phase, in seconds.
constexpr float ICON_MAX_WAIT = 0.2f;
// Seconds between the end of the burst's half and the start of the flight.
constexpr float ICON_FLIGHT_GAP = 0.1f;
// Ring angle steps between neighbouring icons, in whole degrees (the upper bound excluded).
constexpr int ICON_ANGLE_STEP_MIN = 30;
constexpr int ICON_ANGLE_STEP_END = 40;

// Smooth step with s clamped to 0 to 1: from 0 to 10, s = 0.25 gives 1.5625 and s = 0.5 gives 5.
float EaseInOut(float from, float to, float s) {
    const float c = std::clamp(s, 0.0f, 1.0f);
    return from + (to - from) * c * c * (3.0f - 2.0f * c);
}

} // namespace

void FlyingIconAnimator::Play(std::int32_t count, const Platform::Sprite* icon,
                              Platform::LayoutRect* target) {
    Platform::LayoutRect* to = target != nullptr ? target : defaultTargetPos.Get();
    const Platform::LayoutRect* from = initialPos.Get();
    Platform::Scene* scene = GetSceneObject().GetScene();
    Platform::Services* services = scene != nullptr ? scene->Manager().GetServices() : nullptr;
    if (count <= 0 || to == nullptr || from == nullptr || services == nullptr ||
        services->routines == nullptr || services->random == nullptr) {
        return;
    }
    Platform::Random& random = *services->random;
    const Platform::Vec3 start = from->GetSceneObject().Position();
    // Burst and flight each take half the duration.
    const float half = duration * 0.5f;
    for (std::int32_t i = 0; i < std::min(count, MAX_COUNT); ++i) {
        Platform::SceneObject* copy = iconPrefab.Instantiate(scene->Manager(), &GetSceneObject());
        // Ends the loop, but icons already started play on.
        if (copy == nullptr) {
            return;
        }
        if (auto* image = copy->GetBehaviour<Platform::Image>()) {
            image->SetSprite(icon);
        }
        copy->SetPosition(start);
        // Starts at no size, so the icon stays unseen during its burst wait.
        copy->SetLocalScale(Platform::Vec3::Zero());
        const float burstWait = random.Range(0.0f, ICON_MAX_WAIT);
        const int angleStep = random.Range(ICON_ANGLE_STEP_MIN, ICON_ANGLE_STEP_END);
        // Counted from Play, not from the burst's end, so it includes the burst's half. With a
        // duration of 1 second the flight starts 0.6 to 0.8 seconds after Play.
        const float flightWait = random.Range(0.0f, ICON_MAX_WAIT) + half + ICON_FLIGHT_GAP;
        services->routines->Start(*this, Burst(copy, start, i, half, burstWait, angleStep));
        services->routines->Start(*this, Flight(copy, to, half, flightWait));
    }
}

Platform::Routine FlyingIconAnimator::Burst(Platform::Handle<Platform::SceneObject> icon,
                                            Platform::Vec3 start, std::int32_t index, float burstDuration,
                                            float wait, std::int32_t angleStep) {
    const Platform::Time& time = co_await Platform::RoutineTime();
    co_await Platform::WaitSeconds(wait);
    // The step is drawn anew for each icon and multiplied by its index: index 0 sits at 0 degrees,
    // index 2 between 60 and 78, index 3 between 90 and 117.
    const float angle = static_cast<float>(angleStep * index) * Platform::Math::Deg2Rad;
    Platform::SceneObject* o = icon.Get();
    if (o == nullptr) {
        co_return;
    }
    const Platform::Vec3 from = o->Position();
    const Platform::Vec3 to{start.x + initialRadiusPos * std::cos(angle),
                            start.y + initialRadiusPos * std::sin(angle), 0.0f};
    // A duration of zero skips the loop, so the division below never sees zero.
    for (float t = 0.0f; t < burstDuration; t += time.DeltaTime()) {
        // The icon may have been destroyed during the last suspension, so the pointer is fetched
        // again each frame.
        o = icon.Get();
        if (o == nullptr) {
            co_return;
        }
        const float s = t / burstDuration;
        const float scale = EaseInOut(0.0f, 1.0f, s);
        o->SetLocalScale({scale, scale, 0.0f});
        o->SetPosition({EaseInOut(from.x, to.x, s), EaseInOut(from.y, to.y, s), 0.0f});
        co_await Platform::NextFrame();
    }
}

Platform::Routine FlyingIconAnimator::Flight(Platform::Handle<Platform::SceneObject> icon,
                                             Platform::Handle<Platform::LayoutRect> target,
                                             float flightDuration, float wait) {
    const Platform::Time& time = co_await Platform::RoutineTime();
    co_await Platform::WaitSeconds(wait);
    Platform::SceneObject* o = icon.Get();
    const Platform::LayoutRect* rect = target.Get();
    if (o == nullptr || rect == nullptr) {
        co_return;
    }
    // Reads the size the burst actually reached; its loop ends before s gets to 1, so this need
    // not be exactly 1.
    const float s0 = o->LocalScale().x;
    const Platform::Vec3 from = o->Position();
    // Read once, so the flight does not follow a target that moves afterwards.
    const Platform::Vec3 to = rect->GetSceneObject().Position();
    const Platform::Curve shrink{{Platform::Curve::Key{0.0f, s0, 0.0f, 0.5f},
                                  Platform::Curve::Key{0.5f, s0, 0.5f, -s0},
                                  Platform::Curve::Key{1.0f, 0.0f, -2.0f * s0, 0.0f}}};
    for (float t = 0.0f; t < flightDuration; t += time.DeltaTime()) {
        o = icon.Get();
        if (o == nullptr) {
            co_return;
        }
        const float s = t / flightDuration;
        const float scale = shrink.Evaluate(s);
        o->SetLocalScale({scale, scale, 0.0f});
        o->SetPosition({EaseInOut(from.x, to.x, s), EaseInOut(from.y, to.y, s), 0.0f});
        co_await Platform::NextFrame();
    }
    // Checked once more because the loop's last act was to wait a frame.
    if ((o = icon.Get()) != nullptr) {
        o->GetScene()->Manager().Destroy(*o);
    }
}

} // namespace Tavrilo
