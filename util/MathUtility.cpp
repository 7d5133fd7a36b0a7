#include "util/MathUtility.h"

#include "util/TextFormat.h"

namespace Morvalt::GenericUti::MathUtility {

std::string SecondsToTimeString(float seconds) {
    return SecondsToTimeString(static_cast<int>(seconds));
}

std::string SecondsToTimeString(int seconds) {
    const long long s = seconds;
    if (s < 3600) {
        return FormatD2(s / 60) + ":" + FormatD2(s % 60);
    }
    return FormatD2(s / 3600) + ":" + FormatD2((s % 3600) / 60) + ":" + FormatD2(s % 60);
}

} // namespace Morvalt::GenericUti::MathUtility
