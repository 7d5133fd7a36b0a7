/*
 * Converts volumes to and from a natural-log scale held in mixer parameters.
 */
#include "platform/engineuti/AudioUtility.h"

#include <cmath>

namespace Morvalt::EngineUti::AudioUtility {

namespace {

// Stands in for 0, whose logarithm is minus infinity.
constexpr float SILENCE = 0.001f;

} // namespace

void SetFloatLog(Platform::AudioMixer& mixer, std::string_view name, float value, float multiplyBy) {
    mixer.SetFloat(name, std::log(value <= 0.0f ? SILENCE : value) * multiplyBy);
}

float GetFloatExp(const Platform::AudioMixer& mixer, std::string_view name, float divideBy) {
    // Undoes SetFloatLog only when divideBy equals its multiplyBy.
    return std::exp(mixer.GetFloat(name) / divideBy);
}

} // namespace Morvalt::EngineUti::AudioUtility
