#include "platform/storage/KeyValueStore.h"

#include <utility>
#include <vector>

#include "platform/base/Strings.h"
#include "platform/base/Trace.h"
#include "platform/data/Json.h"
#include "platform/storage/PrivateFiles.h"

namespace gorvane {
namespace {

template <class Type>
const Type* find(const std::map<std::string, KeyValueStore::Value>& values, const std::string& key) {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<Type>(&entry->second);
}

std::string toJson(const KeyValueStore::Value& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? Json::quote(*text) : toText(std::get<bool>(value));
}

}  // namespace

KeyValueStore::KeyValueStore(const std::string& name) : file_(name + ".json") {
    if (!PrivateFiles::exists(file_)) return;
    const Json stored = Json::parse(PrivateFiles::read(file_).value_or(""));
    if (!stored.isObject()) {
        if (const auto aside = PrivateFiles::setAside(file_)) trace(cat(file_, " is damaged; it is kept as ", *aside));
        return;
    }
    for (const auto& [key, value] : stored.members()) {
        values_[key] = value.isBoolean() ? Value(value.text() == "true") : Value(value.text());
    }
}

bool KeyValueStore::flag(const std::string& key, bool when_absent) const {
    const bool* value = find<bool>(values_, key);
    return value ? *value : when_absent;
}

std::string KeyValueStore::text(const std::string& key) const {
    const std::string* value = find<std::string>(values_, key);
    return value ? *value : "";
}

void KeyValueStore::set(const std::string& key, Value value) {
    values_[key] = std::move(value);
    if (PrivateFiles::hasFolder()) flush();
}

void KeyValueStore::flush() const {
    std::vector<std::string> lines;
    for (const auto& [key, value] : values_) lines.push_back(cat("  ", Json::quote(key), ": ", toJson(value)));
    if (!PrivateFiles::write(file_, cat("{\n", join(lines, ",\n"), "\n}\n"), PrivateFiles::Durability::flushed)) {
        trace(cat(file_, " could not be written, so its latest values will be lost when the game ends."));
    }
}

}  // namespace gorvane
