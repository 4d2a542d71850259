#pragma once

#include <string>
#include <string_view>

namespace gorvane {

/// Truncates toward zero and wraps to 32 bits; not-a-number, infinity and junk give 0.
int toInt(double value);
int toInt(std::string_view text);

/// Blank text reads as 0 and junk as not-a-number.
double toReal(std::string_view text);

/// With exactly `decimals` digits after the point.
std::string toFixed(double value, int decimals);

/// With up to 15 significant digits and no trailing zeros.
std::string toPlain(double value);

/// `part / whole`, or 0 when that is not a finite number.
double ratioOf(double part, double whole);

}  // namespace gorvane
