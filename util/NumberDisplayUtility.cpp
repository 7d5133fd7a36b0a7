/*
 * Turns counters into short texts: the size of the number picks the suffix and divisor, the
 * quotient is printed with one decimal, and a bare ".0" at the end may then be cut.
 */
#include "util/NumberDisplayUtility.h"

#include "util/TextFormat.h"

namespace Morvalt::GenericUti::NumberDisplayUtility {

namespace {

std::string DropTrailingZero(std::string text, bool noTrailing) {
    // The size test comes first because size() - 2 would wrap around for a shorter text.
    if (noTrailing && text.size() >= 2 && text.compare(text.size() - 2, 2, ".0") == 0) {
        text.resize(text.size() - 2);
    }
    return text;
}

// The division happens in float, as the counters always did; the text then rounds that float's value.
std::string Scaled(float number, float divisor, const char* suffix) {
    return FormatFixed(static_cast<double>(number / divisor), 1) + suffix;
}

} // namespace

std::string Shorten(std::int32_t number, bool noTrailing) {
    std::string text;
    if (number > 999999) {
        text = Scaled(static_cast<float>(number), static_cast<float>(MILLION), "M");
    } else if (number >= THOUSAND) {
        text = Scaled(static_cast<float>(number), static_cast<float>(THOUSAND), "K");
    } else {
        // Negative numbers fail both tests above and land here, so -5000 is printed undivided and
        // without a suffix.
        text = FormatFixed(number, 1);
    }
    return DropTrailingZero(std::move(text), noTrailing);
}

std::string Shorten(float number, bool noTrailing) {
    std::string text;
    if (number >= static_cast<float>(MILLION)) {
        text = Scaled(number, static_cast<float>(MILLION), "M");
    } else if (number >= static_cast<float>(THOUSAND)) {
        text = Scaled(number, static_cast<float>(THOUSAND), "K");
    } else {
        text = FormatFixed(static_cast<double>(number), 1);
    }
    return DropTrailingZero(std::move(text), noTrailing);
}

std::string ToClockDisplay(int seconds, std::string_view separator) {
    // Minutes are not carried into hours: 3725 seconds gives minute 62 and second 5.
    return FormatD2(seconds / 60) + std::string(separator) + FormatD2(seconds % 60);
}

} // namespace Morvalt::GenericUti::NumberDisplayUtility
