// Compact number texts for the resource counters (1.5K, 2.0M, 12) and clock texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Morvalt::GenericUti::NumberDisplayUtility {

inline constexpr std::int32_t MILLION = 1000000;
inline constexpr std::int32_t THOUSAND = 1000;

// One decimal with "M" above 999999, with "K" from 1000, else the number itself; with noTrailing a
// final ".0" is dropped (which only happens below 1000, since the suffix comes first).
std::string Shorten(std::int32_t number, bool noTrailing);
// The same with bounds >= 1000000 and >= 1000.
std::string Shorten(float number, bool noTrailing);
// Whole minutes and the seconds left, two digits each around separator: "02:05".
std::string ToClockDisplay(int seconds, std::string_view separator);

} // namespace Morvalt::GenericUti::NumberDisplayUtility
