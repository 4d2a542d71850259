/*
 * Draws random integers and formats numbers for display.
 */
#include "quernkit/utils/Numeric.h"

#include <cmath>
#include <utility>

#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"

namespace gorvane {

int Numeric::random(int min, int max) {
    // The 1.0 makes the span a double, so a wide range cannot overflow an int, and counts `max`
    // in.
    return min + toInt(Random::next() * (1.0 + max - min));
}

std::string Numeric::commaInt(double value) {
    std::string text = toText(toInt(value));
    const int first_digit = text.starts_with('-') ? 1 : 0;
    // Works from the right: "1234567" gets commas at 4 and then 1, giving "1,234,567". The bound
    // keeps "-123" from becoming "-,123".
    for (int at = static_cast<int>(text.size()) - 3; at > first_digit; at -= 3) text.insert(at, ",");
    return text;
}

std::string Numeric::commaIntPoint(double value) {
    // Lifts a value that lies a hair below a tenth onto it.
    const double lifted = std::abs(value) + 0.001;
    // The sign is written apart because the whole part of -0.5 is 0 and would lose it; values
    // between -0.1 and 0 show as "0.0".
    return cat(value <= -0.1 ? "-" : "", commaInt(lifted), ".", toInt(std::fmod(lifted * 10, 10)));
}

std::string Numeric::roman(int value) {
    static constexpr std::pair<int, const char*> DIGITS[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    if (value < 1 || value > 3999) return toText(value);
    std::string text;
    for (const auto& [worth, digit] : DIGITS) {
        // Goes from large to small with the subtractive pairs in between: 1994 gives M, CM, XC,
        // IV.
        for (; value >= worth; value -= worth) text += digit;
    }
    return text;
}

std::string Numeric::percent(double part, double whole) {
    return cat(toInt(ratioOf(part * 100, whole)), "%");
}

}  // namespace gorvane
