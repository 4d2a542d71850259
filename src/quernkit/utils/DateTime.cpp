/*
 * Reads the loop's clock and splits instants into local calendar parts.
 */
#include "quernkit/utils/DateTime.h"

#include <cmath>
#include <ctime>

#include "platform/base/Strings.h"
#include "platform/loop/Loop.h"

namespace gorvane {

double DateTime::getTime() {
    return std::floor(Loop::epochNow());
}

int DateTime::getTimeSec() {
    return toInt(getTime() / 1000);
}

DateTime::Local DateTime::local(double epoch_ms) {
    constexpr double FARTHEST_MS = 8.64e15;
    // Written as a negation so that NaN is turned away too; the result is then the default,
    // 1970-1-1 at midnight.
    if (!(std::abs(epoch_ms) <= FARTHEST_MS)) return {};
    // Rounds down also before the epoch: -1 ms belongs to second -1, not 0.
    const auto instant = static_cast<std::time_t>(std::floor(epoch_ms / 1000));
    const std::tm* parts = std::localtime(&instant);
    if (!parts) return {};
    // `tm` counts years from 1900 and months from 0, so 115 and 0 become 2015 and 1.
    return {parts->tm_year + 1900, parts->tm_mon + 1, parts->tm_mday, parts->tm_hour, parts->tm_min, parts->tm_sec};
}

std::string DateTime::getDateString(double epoch_ms, std::string_view separator) {
    const Local date = local(epoch_ms);
    return cat(date.year, separator, date.month, separator, date.day);
}

}  // namespace gorvane
