// GameplayUtilityClass::AnimatorParameter: a named animation-controller parameter with a value that sets
// itself on a controller; the random variants draw the value when they are applied: a float or integer
// between two bounds, an entry of a list, or true with a given chance.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/animation/AnimationController.h"
#include "platform/animation/AnimationControllerAsset.h"
#include "platform/time/Rng.h"

namespace Morvalt::EngineUti::GameplayUtilityClass {

struct AnimatorParameter {
    std::string name;
    Platform::AnimationParameterType type = Platform::AnimationParameterType::Float;
    float floatValue = 0.0f;
    std::int32_t intValue = 0;
    bool boolValue = false;

    // Sets the value on controller (a trigger is set; its value is not read).
    void Apply(Platform::AnimationController& controller) const;
};

struct RandomAnimatorParameter {
    enum class Draw { Range, List, Chance };

    std::string name;
    Platform::AnimationParameterType type = Platform::AnimationParameterType::Float;
    Draw draw = Draw::Range;
    // Range: a float in [min, max], or an integer in [min, max] for an Int parameter.
    float min = 0.0f;
    float max = 1.0f;
    // List: one of these.
    std::vector<float> values{};
    // Chance: true (or the trigger set) with this probability.
    float chance = 0.5f;

    // The parameter with its value drawn from generator.
    AnimatorParameter Drawn(Platform::Rng& generator) const;
    void Apply(Platform::AnimationController& controller, Platform::Rng& generator) const {
        Drawn(generator).Apply(controller);
    }
};

} // namespace Morvalt::EngineUti::GameplayUtilityClass
