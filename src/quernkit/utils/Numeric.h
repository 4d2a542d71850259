#pragma once

#include <string>

namespace gorvane {

/// Amounts as they are shown, and dice.
class Numeric {
public:
    /// From `min` to `max`, both included.
    static int random(int min, int max);

    /// The whole part with thousands separators: "1,000,005".
    static std::string commaInt(double value);

    /// With thousands separators and one truncated decimal: "1,234.5".
    static std::string commaIntPoint(double value);

    /// Whole hundredths of `whole`, truncated: "66%". A whole of 0 gives "0%".
    static std::string percent(double part, double whole = 1);

    /// In Roman numerals, as the army slots are numbered: 4 is "IV". Outside 1 to 3999, in digits.
    static std::string roman(int value);
};

}  // namespace gorvane
