/*
 * Computes eased values in two layers: Shape maps progress to a curve value, and an Ease scales
 * that to its own time and value span. The constructor taking a type wraps Shape in an evaluator
 * and delegates to the one taking an evaluator, so Evaluate has a single path for built-in and
 * custom curves. The named factories only choose the type.
 */
#include "platform/engineuti/EaseUtility.h"

#include <cmath>
#include <utility>

namespace Morvalt::EngineUti {

namespace {

constexpr float EASE_PI = 3.1415927f;
// 2 pi / 3: the period of the in and out elastic curves is 0.3 of the span.
constexpr float EASE_C4 = 2.0943952f;
// 2 pi / 4.5: the period of the in-out elastic curve is 0.45 of the span.
constexpr float EASE_C5 = 1.3962635f;
// 2.75 squared, which makes the first parabola reach 1 at x = 1 / 2.75, the first limit in
// BounceShape.
constexpr float BOUNCE_K = 7.5625f;

// Four parabolas that meet at 1, with low points at 0, 0.75, 0.9375 and 0.984375. For x = 0.5 the
// second applies: d is about -0.04545, giving 0.015625 + 0.75 = 0.765625.
float BounceShape(float x) {
    if (x < 0.36363637f) {
        return BOUNCE_K * x * x;
    }
    if (x < 0.72727275f) {
        const float d = x - 0.54545456f;
        return BOUNCE_K * d * d + 0.75f;
    }
    if (static_cast<double>(x) < 0.9090909090909091) {
        const float d = x - 0.8181818f;
        return BOUNCE_K * d * d + 0.9375f;
    }
    const float d = x - 0.95454544f;
    return BOUNCE_K * d * d + 0.984375f;
}

// The halves meet at 0.5: for p = 0.5, a is 10 and the sine is -1, so the second half gives -0.5 +
// 1.
float InOutElasticShape(float p) {
    const float a = 20.0f * p;
    if (p < 0.5f) {
        return -0.5f * std::exp2(a - 10.0f) * std::sin((a - 11.125f) * EASE_C5);
    }
    return 0.5f * std::exp2(10.0f - a) * std::sin((a - 11.125f) * EASE_C5) + 1.0f;
}

} // namespace

float EaseUtility::Shape(EaseType easeType, float p) {
    switch (easeType) {
    case EaseType::Linear:
        return p;
    case EaseType::Sine:
        return -0.5f * (std::cos(p * EASE_PI) - 1.0f);
    case EaseType::SineIn:
        return 1.0f - std::cos(p * EASE_PI * 0.5f);
    case EaseType::SineOut:
        return std::sin(p * EASE_PI * 0.5f);
    case EaseType::Quad:
        return p < 0.5f ? 2.0f * p * p : 1.0f - 0.5f * (2.0f - 2.0f * p) * (2.0f - 2.0f * p);
    case EaseType::QuadIn:
        return p * p;
    case EaseType::QuadOut:
        return 1.0f - (1.0f - p) * (1.0f - p);
    case EaseType::Elastic:
        return InOutElasticShape(p);
    case EaseType::ElasticIn:
        // The elastic formulas leave the range 0 to 1 and miss the ends slightly: here p = 0 gives
        // about -0.0005. The exact end values come from the early returns in the Ease constructor.
        return -std::exp2(10.0f * p - 10.0f) * std::sin((10.0f * p - 10.75f) * EASE_C4);
    case EaseType::ElasticOut:
        return std::exp2(-10.0f * p) * std::sin((10.0f * p - 0.75f) * EASE_C4) + 1.0f;
    case EaseType::Bounce:
        // Squeezes the mirrored bounce into the first half and the plain one into the second: p =
        // 0.25 gives 0.5 * (1 - 0.765625), about 0.117.
        return p < 0.5f ? 0.5f * (1.0f - BounceShape(1.0f - 2.0f * p))
                        : 0.5f * (1.0f + BounceShape(2.0f * p - 1.0f));
    case EaseType::BounceIn:
        return 1.0f - BounceShape(1.0f - p);
    case EaseType::BounceOut:
        return BounceShape(p);
    }
    return p;
}

// A custom evaluator gets the time unclamped. An empty one makes Evaluate throw
// std::bad_function_call.
EaseUtility::Ease::Ease(float timeStart, float valueStart, float timeEnd, float valueEnd,
                        Evaluator onEvaluate)
    : timeStart_(timeStart), valueStart_(valueStart), timeEnd_(timeEnd), valueEnd_(valueEnd),
      onEvaluate_(std::move(onEvaluate)) {}

EaseUtility::Ease::Ease(float timeStart, float valueStart, float timeEnd, float valueEnd, EaseType easeType)
    : Ease(timeStart, valueStart, timeEnd, valueEnd, [easeType](const EaseParameter& e) {
          // These two checks also keep the division below from meeting a zero or negative span.
          // For times 2 to 4, values 10 to 20 and QuadIn, time 3 gives p = 0.5, shape 0.25 and
          // result 12.5.
          if (e.timeNow <= e.timeStart) {
              return e.valueStart;
          }
          if (e.timeNow >= e.timeEnd) {
              return e.valueEnd;
          }
          const float p = (e.timeNow - e.timeStart) / (e.timeEnd - e.timeStart);
          return e.valueStart + (e.valueEnd - e.valueStart) * Shape(easeType, p);
      }) {}

float EaseUtility::Ease::Evaluate(float time) const {
    return onEvaluate_(EaseParameter(timeStart_, valueStart_, timeEnd_, valueEnd_, time));
}

// Word order differs between factory and type: OutSine uses SineOut, and InOutSine uses the plain
// Sine.
#define MORVALT_EASE_FACTORY(Name, Type)                                                                     \
    EaseUtility::Ease EaseUtility::Name(float timeStart, float valueStart, float timeEnd, float valueEnd) {  \
        return Ease(timeStart, valueStart, timeEnd, valueEnd, EaseType::Type);                               \
    }
MORVALT_EASE_FACTORY(Linear, Linear)
MORVALT_EASE_FACTORY(OutSine, SineOut)
MORVALT_EASE_FACTORY(InSine, SineIn)
MORVALT_EASE_FACTORY(InOutSine, Sine)
MORVALT_EASE_FACTORY(OutQuad, QuadOut)
MORVALT_EASE_FACTORY(InQuad, QuadIn)
MORVALT_EASE_FACTORY(InOutQuad, Quad)
MORVALT_EASE_FACTORY(OutElastic, ElasticOut)
MORVALT_EASE_FACTORY(InElastic, ElasticIn)
MORVALT_EASE_FACTORY(InOutElastic, Elastic)
MORVALT_EASE_FACTORY(OutBounce, BounceOut)
MORVALT_EASE_FACTORY(InBounce, BounceIn)
MORVALT_EASE_FACTORY(InOutBounce, Bounce)
#undef MORVALT_EASE_FACTORY

} // namespace Morvalt::EngineUti
