#include "platform/services/Services.h"

#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/storage/KeyValueStore.h"

namespace gorvane {

Services::Behaviour& Services::behaviour() {
    static Behaviour behaviour;
    return behaviour;
}

Services::Record& Services::record() {
    static Record record;
    return record;
}

KeyValueStore& Services::memory() {
    static KeyValueStore memory("services");
    return memory;
}

std::string Services::newId() {
    constexpr unsigned SMALLEST = 100'000'000;
    return toText(SMALLEST + Random::secure() % (9 * SMALLEST));
}

std::string Services::lastingId(const std::string& key) {
    if (memory().text(key).empty()) memory().set(key, newId());
    return memory().text(key);
}

}  // namespace gorvane
