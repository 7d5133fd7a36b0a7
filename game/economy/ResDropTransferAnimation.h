// The curve-driven flight of a payment model (ResDropTransferAnimation::ParabolaAnimation): from where the
// model is to an end point along a progress curve, with extra height and a scale over the normalised time,
// tumbling as it goes. The transactor and the converter fly one per paid unit and update it every frame.
#pragma once

#include <functional>

#include "platform/math/Curve.h"
#include "platform/math/Vec3.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Random.h"

namespace Tavrilo::ResDropTransferAnimation {

class ParabolaAnimation {
public:
    // Degrees per second of the tumble about the model's own x axis (y and z turn at a fifth and a tenth).
    static constexpr float ROTATE_SPEED = 200.0f;
    // Half the range, in degrees, of each Euler angle of the model's random start tilt.
    static constexpr float INITIAL_ROTATION_RANGE = 33.0f;

    // Starts from the model's current world position and tilts it at random, x, y and z in that order.
    ParabolaAnimation(Platform::SceneObject& resDropModel, Platform::Vec3 endPos, float duration,
                      Platform::Curve posCurve, Platform::Curve posCurveExtraY, Platform::Curve scaleCurve,
                      std::function<void()> onFinished, Platform::Random& random);

    // One frame of flight; after the last, OnFinished runs once and later updates do nothing.
    void Update(float deltaTime);

    Platform::Handle<Platform::SceneObject> ResDropModel;
    Platform::Vec3 EndPos;
    float Duration;
    Platform::Curve PosCurve;
    Platform::Curve PosCurveExtraY;
    Platform::Curve ScaleCurve;
    Platform::Vec3 StartPos;
    float Time = 0.0f;
    std::function<void()> OnFinished;
};

} // namespace Tavrilo::ResDropTransferAnimation
