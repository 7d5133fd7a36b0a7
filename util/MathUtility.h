// Clock texts for labels and the console.
#pragma once

#include <string>

namespace Morvalt::GenericUti::MathUtility {

// "mm:ss" below an hour, "hh:mm:ss" from an hour on; the seconds are truncated towards zero.
std::string SecondsToTimeString(float seconds);
std::string SecondsToTimeString(int seconds);

} // namespace Morvalt::GenericUti::MathUtility
