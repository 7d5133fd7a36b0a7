// FlyingIconAnimator: plays reward icons on the quest screen. Play(count, icon, target) spawns up to
// MAX_COUNT copies of iconPrefab under this object; each bursts out of initialPos to its place on a ring
// of radius initialRadiusPos during the first half of duration, then flies to the target rectangle (where
// it was when the flight began) and shrinks away during the second half, and is destroyed on arrival.
// Random waits of up to 0.2 seconds before each phase keep the icons apart.
#pragma once

#include <cstdint>

#include "platform/reflect/FieldChecks.h"
#include "platform/reflect/Handle.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateRef.h"
#include "platform/time/Routine.h"
#include "platform/ui/LayoutRect.h"

namespace Tavrilo {

class FlyingIconAnimator final : public Platform::Behaviour {
    PLATFORM_BEHAVIOUR(FlyingIconAnimator)

public:
    static constexpr std::int32_t MAX_COUNT = 15;

    // One icon, with an Image on its root.
    Platform::TemplateRef<Platform::SceneObject> iconPrefab;
    Platform::Handle<Platform::LayoutRect> initialPos;
    // Where icons fly when Play is given no target.
    Platform::Handle<Platform::LayoutRect> defaultTargetPos;
    // Screen units.
    float initialRadiusPos = 100.0f;
    // Seconds of one icon's whole flight.
    float duration = 1.0f;

    template <class V> void Visit(V& v) {
        v("iconPrefab", iconPrefab);
        v("initialPos", initialPos);
        v("defaultTargetPos", defaultTargetPos);
        v("initialRadiusPos", initialRadiusPos);
        v("duration", duration);
    }
    void Validate(Platform::FieldIssues& issues) {
        Platform::RequireNotNegative(initialRadiusPos, 100.0f, "initialRadiusPos", issues);
        Platform::RequirePositive(duration, 1.0f, "duration", issues);
    }

    float Duration() const { return duration; }
    // Plays min(count, MAX_COUNT) icons showing icon towards target (null: defaultTargetPos); nothing for a
    // count of 0 or less, or without a start or a target.
    void Play(std::int32_t count, const Platform::Sprite* icon, Platform::LayoutRect* target);

private:
    Platform::Routine Burst(Platform::Handle<Platform::SceneObject> icon, Platform::Vec3 start,
                            std::int32_t index, float burstDuration, float wait, std::int32_t angleStep);
    Platform::Routine Flight(Platform::Handle<Platform::SceneObject> icon,
                             Platform::Handle<Platform::LayoutRect> target, float flightDuration, float wait);
};

} // namespace Tavrilo
