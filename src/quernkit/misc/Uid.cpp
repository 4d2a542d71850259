#include "quernkit/misc/Uid.h"

#include <cstdint>

#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "quernkit/utils/DateTime.h"

namespace gorvane {
namespace {

std::string lastHexDigits(std::uint32_t value, int count) {
    std::string digits;
    for (int place = count - 1; place >= 0; --place) digits += "0123456789ABCDEF"[value >> 4 * place & 15];
    return digits;
}

/// The id is the account's credential, so it must not follow from the game's dice.
std::string randomDigits(int count) {
    return lastHexDigits(Random::secure(), count);
}

}  // namespace

std::string Uid::createUID() {
    const std::string time = lastHexDigits(static_cast<std::uint32_t>(toInt(DateTime::getTime())), 8);
    return join({randomDigits(8), randomDigits(4), randomDigits(4), randomDigits(4), time + randomDigits(4)}, "-");
}

}  // namespace gorvane
