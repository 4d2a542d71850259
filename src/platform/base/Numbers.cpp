/*
 * Converts between numbers and text, with fixed results for junk. Text becomes an integer by way
 * of toReal, so "3.9" gives 3 and "12px", read as not-a-number, gives 0; toFixed and toPlain share
 * one writer.
 */
#include "platform/base/Numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace gorvane {
namespace {

std::string write(double value, std::chars_format format, int precision) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The largest double has 309 digits before the point, which leaves room for a sign, the point
    // and 89 decimals.
    std::array<char, 400> buffer{};
    // Negative zero equals 0 as well, and so loses its sign.
    const double unsigned_zero = value == 0 ? 0 : value;
    return {buffer.data(), std::to_chars(buffer.begin(), buffer.end(), unsigned_zero, format, precision).ptr};
}

}  // namespace

int toInt(double value) {
    // Most values are small; `fmod` of them, which gives them back, is dear at every pixel's place.
    constexpr double SMALL = 2147483648.0;
    if (value > -SMALL && value < SMALL) return static_cast<std::int32_t>(value);
    if (!std::isfinite(value)) return 0;
    // The remainder may still not fit a signed 32-bit number, hence the step through 64 bits:
    // 3000000000 becomes -1294967296.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(value, 4294967296.0)));
}

int toInt(std::string_view text) {
    return toInt(toReal(text));
}

double toReal(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n\f";
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return 0;
    text = text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
    // from_chars accepts a leading minus but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);

    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool whole = error == std::errc{} && end == text.data() + text.size() && std::isfinite(value);
    return whole ? value : std::numeric_limits<double>::quiet_NaN();
}

std::string toFixed(double value, int decimals) {
    // A value exactly half way, such as 12.25 at one decimal, rounds away from zero and not to the even digit.
    const bool half_way = std::abs(std::fmod(std::ldexp(value, decimals + 1), 2)) == 1;
    // 12.25 times 2^2 is 49, an odd whole number, so it is half way; the next double towards 24.5
    // then rounds to 12.3. Aiming at twice the value moves negatives away from zero too.
    return write(half_way ? std::nextafter(value, 2 * value) : value, std::chars_format::fixed, decimals);
}

std::string toPlain(double value) {
    return write(value, std::chars_format::general, 15);
}

double ratioOf(double part, double whole) {
    const double ratio = whole == 0 ? 0 : part / whole;
    return std::isfinite(ratio) ? ratio : 0;
}

}  // namespace gorvane
