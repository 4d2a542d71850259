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
};

}  // namespace gorvane
