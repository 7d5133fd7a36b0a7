/*
 * Clock texts, ratio reduction and the rule of three, each computed from its arguments alone.
 */
#include "util/MathUtility.h"

#include <cstdlib>
#include <numeric>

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

std::vector<int> GetRatio(std::vector<int> list) {
    // gcd(0, n) is n, so starting from 0 lets the first non-zero entry set the divisor: {6, 0, 9}
    // gives 3 and becomes {2, 0, 3}.
    int divisor = 0;
    for (const int n : list) {
        divisor = std::gcd(divisor, std::abs(n));
    }
    if (divisor > 1) {
        for (int& n : list) {
            n /= divisor;
        }
    }
    return list;
}

float CrossOp(float x, float xTotal, float yTotal) {
    return xTotal != 0.0f ? x * yTotal / xTotal : 0.0f;
}

int CrossOp(int x, int xTotal, int yTotal) {
    // The product is formed in 64 bits because x * yTotal can exceed int; the division truncates
    // towards zero.
    return xTotal != 0 ? static_cast<int>(static_cast<long long>(x) * yTotal / xTotal) : 0;
}

} // namespace Morvalt::GenericUti::MathUtility
