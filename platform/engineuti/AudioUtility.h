// Mixer parameters on a logarithmic scale: a volume from 0 to 1 stored as ln(volume) x multiplyBy
// (volumes at or below 0 count as 0.001), and read back as exp(value / divideBy).
#pragma once

#include <string_view>

#include "platform/audio/AudioMixer.h"

namespace Morvalt::EngineUti::AudioUtility {

void SetFloatLog(Platform::AudioMixer& mixer, std::string_view name, float value, float multiplyBy = 20.0f);
float GetFloatExp(const Platform::AudioMixer& mixer, std::string_view name, float divideBy = 20.0f);

} // namespace Morvalt::EngineUti::AudioUtility
