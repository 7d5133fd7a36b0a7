/*
 * Number texts are built from the magnitude's digits, with the sign added last by one shared
 * helper; a float becomes a double by way of its decimal text.
 */
#include "util/TextFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Morvalt::GenericUti {

namespace {

// Built by appending: GCC 12 reports a false -Wrestrict on "-" + std::string.
std::string WithSign(bool negative, const std::string& digits) {
    std::string text;
    text.reserve(digits.size() + 1);
    if (negative) {
        text.push_back('-');
    }
    text.append(digits);
    return text;
}

} // namespace

std::string FormatFixed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double scaled = std::round(std::fabs(value) * scale);
    // Tested after rounding, so -0.004 with two decimals gives "0.00" without a minus.
    const bool negative = value < 0.0 && scaled != 0.0;
    std::string digits = std::to_string(static_cast<unsigned long long>(scaled));
    if (decimals > 0) {
        const auto fraction = static_cast<std::size_t>(decimals);
        // Guarantees a digit before the point: 0.05 with two decimals arrives as "5", is padded to
        // "005" and becomes "0.05".
        if (digits.size() <= fraction) {
            digits = std::string(fraction - digits.size() + 1, '0') + digits;
        }
        const std::size_t point = digits.size() - fraction;
        digits = digits.substr(0, point) + '.' + digits.substr(point);
    }
    return WithSign(negative, digits);
}

std::string FormatD2(long long value) {
    std::string digits = std::to_string(std::llabs(value));
    if (digits.size() < 2) {
        digits.insert(0, 1, '0');
    }
    return WithSign(value < 0, digits);
}

double ShortestDouble(float value) {
    char buffer[32];
    // to_chars writes no terminating null, so written.ptr marks where parsing must stop.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = 0.0;
    std::from_chars(buffer, written.ptr, shortest);
    return shortest;
}

} // namespace Morvalt::GenericUti
