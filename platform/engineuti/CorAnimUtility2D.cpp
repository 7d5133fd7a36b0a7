/*
 * Runs eased x and y animations as coroutines, one frame per step. The three public functions
 * differ only in the Property they pass to Start, which picks the object and hands an Animate
 * routine to RestartCoroutine. Animate then goes through Read and Write, so the property is chosen
 * in those two switches and nowhere else. A new animated property needs a case in both.
 */
#include "platform/engineuti/CorAnimUtility2D.h"

#include "platform/engineuti/CoroutineUtility.h"
#include "platform/reflect/Handle.h"
#include "platform/time/Routine.h"
#include "platform/time/Time.h"

namespace Morvalt::EngineUti::CorAnimUtility2D {

namespace {

enum class Property { LocalScale, LocalPosition, Position };

// The world position is returned after the switch, so every path returns a value; Write is built
// the same way and must keep matching it.
Platform::Vec3 Read(const Platform::SceneObject& o, Property property) {
    switch (property) {
    case Property::LocalScale:
        return o.LocalScale();
    case Property::LocalPosition:
        return o.LocalPosition();
    case Property::Position:
        break;
    }
    return o.Position();
}

void Write(Platform::SceneObject& o, Property property, Platform::Vec3 value) {
    switch (property) {
    case Property::LocalScale:
        o.SetLocalScale(value);
        return;
    case Property::LocalPosition:
        o.SetLocalPosition(value);
        return;
    case Property::Position:
        break;
    }
    o.SetPosition(value);
}

// The animated object is held by handle: it may be another object than the owner and go away first.
Platform::Routine Animate(Platform::Handle<Platform::SceneObject> target, Property property,
                          Platform::Vec2 to, float duration, EaseType ease) {
    const Platform::Time& time = co_await Platform::RoutineTime();
    Platform::SceneObject* o = target.Get();
    if (o == nullptr) {
        co_return;
    }
    // The start values are read here and not in Start, because Start builds its arguments before
    // RestartCoroutine stops the old routine.
    const Platform::Vec3 from = Read(*o, property);
    const EaseUtility::Ease x(0.0f, from.x, duration, to.x, ease);
    const EaseUtility::Ease y(0.0f, from.y, duration, to.y, ease);
    // The step runs after the routine resumes, so it adds the delta time of the new frame. With
    // duration 0.1 and frames of 0.04 the writes happen at 0, 0.04 and 0.08; a linear move from 0
    // to 10 last writes 8.
    for (float elapsed = 0.0f; elapsed < duration; elapsed += time.DeltaTime()) {
        // Looked up again after each wait, since the object can be gone by the next frame.
        o = target.Get();
        if (o == nullptr) {
            co_return;
        }
        // z is read afresh for each write, so changes other code makes to it during the animation
        // survive, while x and y are overwritten.
        Write(*o, property, {x.Evaluate(elapsed), y.Evaluate(elapsed), Read(*o, property).z});
        co_await Platform::NextFrame();
    }
}

Platform::RoutineHandle Start(Platform::Behaviour& go, Property property, Platform::Vec2 to, float duration,
                              Platform::RoutineHandle stopCoroutine, EaseType ease,
                              Platform::SceneObject* transform) {
    // The routine belongs to go even when another object is animated.
    Platform::SceneObject* target = transform != nullptr ? transform : &go.GetSceneObject();
    return CoroutineUtility::RestartCoroutine(go, Animate(target, property, to, duration, ease),
                                              stopCoroutine);
}

} // namespace

Platform::RoutineHandle ScalingTo(Platform::Behaviour& go, Platform::Vec2 targetScale, float duration,
                                  Platform::RoutineHandle stopCoroutine, EaseType ease,
                                  Platform::SceneObject* transform) {
    return Start(go, Property::LocalScale, targetScale, duration, stopCoroutine, ease, transform);
}

Platform::RoutineHandle MovingLocallyTo(Platform::Behaviour& go, Platform::Vec2 targetPos, float duration,
                                        Platform::RoutineHandle stopCoroutine, EaseType ease,
                                        Platform::SceneObject* transform) {
    return Start(go, Property::LocalPosition, targetPos, duration, stopCoroutine, ease, transform);
}

Platform::RoutineHandle MovingTo(Platform::Behaviour& go, Platform::Vec2 targetPos, float duration,
                                 Platform::RoutineHandle stopCoroutine, EaseType ease,
                                 Platform::SceneObject* transform) {
    return Start(go, Property::Position, targetPos, duration, stopCoroutine, ease, transform);
}

} // namespace Morvalt::EngineUti::CorAnimUtility2D
