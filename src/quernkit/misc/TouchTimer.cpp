/*
 * Stores for each key the time until which its gate is shut.
 */
#include "quernkit/misc/TouchTimer.h"

#include <map>

#include "platform/base/Renew.h"
#include "quernkit/utils/DateTime.h"

namespace gorvane {
namespace {

std::map<std::string, double> expiries;

}  // namespace

bool TouchTimer::check(const std::string& key, double ms) {
    const auto expiry = expiries.find(key);
    // The expiry instant itself still counts as shut: touched at 1000 for 5000, the gate refuses
    // at 6000 and opens at 6001.
    if (expiry != expiries.end() && DateTime::getTime() <= expiry->second) return false;
    touch(key, ms);
    return true;
}

void TouchTimer::expire(const std::string& key) {
    expiries.erase(key);
}

void TouchTimer::touch(const std::string& key, double ms) {
    expiries[key] = DateTime::getTime() + ms;
}

void TouchTimer::reset() {
    renew(expiries);
}

}  // namespace gorvane
