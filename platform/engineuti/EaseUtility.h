// Easing: a value eased from valueStart to valueEnd over the time span timeStart to timeEnd. Up to and at
// timeStart the result is valueStart, from timeEnd on it is valueEnd (a zero-length span is a step);
// inside, valueStart + (valueEnd - valueStart) * f(p) with p the span's progress and f one of the curves
// below in its normalised form on 0..1 (the plain names are the in-out forms).
#pragma once

#include <cstdint>
#include <functional>

namespace Morvalt::EngineUti {

class EaseUtility {
public:
    enum class EaseType : std::int32_t {
        Linear = 0,
        Sine = 1,
        SineIn = 2,
        SineOut = 3,
        Quad = 4,
        QuadIn = 5,
        QuadOut = 6,
        Elastic = 7,
        ElasticIn = 8,
        ElasticOut = 9,
        Bounce = 10,
        BounceIn = 11,
        BounceOut = 12,
    };

    // The input of one evaluation.
    struct EaseParameter {
        EaseParameter(float start, float startValue, float end, float endValue, float now)
            : timeStart(start), valueStart(startValue), timeEnd(end), valueEnd(endValue), timeNow(now) {}

        float timeStart;
        float valueStart;
        float timeEnd;
        float valueEnd;
        float timeNow;
    };

    using Evaluator = std::function<float(const EaseParameter&)>;

    // One eased span; immutable once built.
    class Ease {
    public:
        // The span with a curve of the caller's own.
        Ease(float timeStart, float valueStart, float timeEnd, float valueEnd, Evaluator onEvaluate);
        // The span with the curve the type names.
        Ease(float timeStart, float valueStart, float timeEnd, float valueEnd, EaseType easeType);

        // The eased value at time.
        float Evaluate(float time) const;

    private:
        float timeStart_;
        float valueStart_;
        float timeEnd_;
        float valueEnd_;
        Evaluator onEvaluate_;
    };

    static Ease Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static Ease OutSine(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static Ease InSine(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static Ease InOutSine(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static Ease OutQuad(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static Ease InQuad(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static Ease InOutQuad(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static Ease OutElastic(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static Ease InElastic(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static Ease InOutElastic(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static Ease OutBounce(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static Ease InBounce(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static Ease InOutBounce(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // The normalised shape f(p) of a type, for p in 0..1.
    static float Shape(EaseType easeType, float p);
};

} // namespace Morvalt::EngineUti
