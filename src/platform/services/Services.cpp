#include "platform/services/Services.h"

#include <optional>

#include "platform/base/Random.h"
#include "platform/base/Renew.h"
#include "platform/base/Strings.h"
#include "platform/services/Desktop.h"
#include "platform/services/OfferWall.h"
#include "platform/services/PushService.h"
#include "platform/storage/KeyValueStore.h"

namespace gorvane {
namespace {

std::optional<KeyValueStore> remembered;

}  // namespace

Services::Behaviour& Services::behaviour() {
    static Behaviour behaviour;
    return behaviour;
}

Services::Record& Services::record() {
    static Record record;
    return record;
}

KeyValueStore& Services::memory() {
    // Opened when first needed, and again after `reset` has emptied it.
    if (!remembered) remembered.emplace("services");
    return *remembered;
}

std::string Services::newId() {
    constexpr unsigned SMALLEST = 100'000'000;
    // Gives nine digits without a leading zero, from 100000000 to 999999999: a remainder of 5
    // becomes 100000005.
    return toText(SMALLEST + Random::secure() % (9 * SMALLEST));
}

std::string Services::lastingId(const std::string& key) {
    // Empty text counts as not yet made, so the id is stored before it is read back.
    if (memory().text(key).empty()) memory().set(key, newId());
    return memory().text(key);
}

void Services::reset() {
    form = Form::none;
    renew(behaviour(), record(), remembered, PushService::instance());
    Desktop::reset();
    OfferWall::reset();
}

}  // namespace gorvane
