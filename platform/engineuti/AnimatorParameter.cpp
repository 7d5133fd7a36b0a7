/*
 * Sets typed values on an animation controller, drawing them first for the random variant. Drawn
 * makes one float and fills all three value fields from it, so Apply can pick by type alone.
 */
#include "platform/engineuti/AnimatorParameter.h"

#include <cmath>

namespace Morvalt::EngineUti::GameplayUtilityClass {

using Platform::AnimationParameterType;

void AnimatorParameter::Apply(Platform::AnimationController& controller) const {
    switch (type) {
    case AnimationParameterType::Float:
        controller.SetFloat(name, floatValue);
        break;
    case AnimationParameterType::Int:
        controller.SetInteger(name, intValue);
        break;
    case AnimationParameterType::Bool:
        controller.SetBool(name, boolValue);
        break;
    case AnimationParameterType::Trigger:
        // A trigger with a false value is left alone, so a failed chance fires nothing.
        if (boolValue) {
            controller.SetTrigger(name);
        }
        break;
    }
}

AnimatorParameter RandomAnimatorParameter::Drawn(Platform::Rng& generator) const {
    AnimatorParameter drawn{name, type};
    float value = 0.0f;
    switch (draw) {
    case Draw::Range:
        // The integer bounds are rounded and the upper one raised by 1 so that max itself can be
        // drawn: 1 to 3 asks for Range(1, 4).
        value = type == AnimationParameterType::Int
                    ? static_cast<float>(generator.Range(static_cast<int>(std::lround(min)),
                                                         static_cast<int>(std::lround(max)) + 1))
                    : generator.Range(min, max);
        break;
    case Draw::List:
        // An empty list gives 0 without using the generator.
        value = values.empty()
                    ? 0.0f
                    : values[static_cast<std::size_t>(generator.Next(static_cast<int>(values.size())))];
        break;
    case Draw::Chance:
        value = generator.Range(0.0f, 1.0f) < chance ? 1.0f : 0.0f;
        break;
    }
    drawn.floatValue = value;
    drawn.intValue = static_cast<std::int32_t>(std::lround(value));
    drawn.boolValue = value != 0.0f;
    return drawn;
}

} // namespace Morvalt::EngineUti::GameplayUtilityClass
