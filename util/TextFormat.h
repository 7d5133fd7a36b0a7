// Culture-invariant number texts: a point as the decimal separator and rounding half away from zero,
// whatever the C library's locale says.
#pragma once

#include <string>

namespace Morvalt::GenericUti {

// value with exactly `decimals` digits after the point, the last one rounded half away from zero.
std::string FormatFixed(double value, int decimals);
// value as at least two digits with a leading minus for negatives ("{0:D2}").
std::string FormatD2(long long value);

} // namespace Morvalt::GenericUti
