// Culture-invariant number texts: a point as the decimal separator and rounding half away from zero,
// whatever the C library's locale says.
#pragma once

#include <string>

namespace Morvalt::GenericUti {

// value with exactly `decimals` digits after the point, the last one rounded half away from zero.
std::string FormatFixed(double value, int decimals);
// value as at least two digits with a leading minus for negatives ("{0:D2}").
std::string FormatD2(long long value);
// The double whose shortest decimal text is the float's (0.1f becomes 0.1, not 0.10000000149), so a JSON
// writer prints the float's shortest text, which reads back to the same float even through a double.
double ShortestDouble(float value);

} // namespace Morvalt::GenericUti
