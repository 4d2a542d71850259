#include "platform/storage/KeyValueStore.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/base/Strings.h"
#include "platform/base/Trace.h"
#include "platform/data/Json.h"
#include "platform/storage/FileLock.h"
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

/// An honest store holds a handful of switches and ids, under 1 KB; a larger one was not written by this game, and is
/// neither read whole nor kept in memory.
constexpr std::size_t MOST_BYTES = 64 << 10;

/// What the file holds. One that cannot be understood, one too large to be honest, or whatever else stands in its
/// place, is set aside, and `damaged` is then set. A file that is not there is no damage: another run on the same
/// folder may be writing it for the first time, and what it writes in the meantime must not be taken for damage.
std::map<std::string, KeyValueStore::Value> load(const std::string& file, bool& damaged) {
    if (!PrivateFiles::present(file)) return {};
    const Json stored = Json::parse(PrivateFiles::read(file, MOST_BYTES).value_or(""));
    if (!stored.isObject()) {
        if (const auto aside = PrivateFiles::setAside(file)) {
            trace(cat(file, " is damaged; it is kept as ", *aside));
            damaged = true;
        }
        return {};
    }
    std::map<std::string, KeyValueStore::Value> values;
    for (const auto& [key, value] : stored.members()) {
        values[key] = value.isBoolean() ? KeyValueStore::Value(value.text() == "true") : value.text();
    }
    return values;
}

bool write(const std::string& file, const std::map<std::string, KeyValueStore::Value>& values) {
    std::vector<std::string> lines;
    lines.reserve(values.size());
    for (const auto& [key, value] : values) lines.push_back(cat("  ", Json::quote(key), ": ", toJson(value)));
    if (PrivateFiles::write(file, cat("{\n", join(lines, ",\n"), "\n}\n"), PrivateFiles::Durability::flushed)) {
        return true;
    }
    trace(cat(file, " could not be written, so its latest values will be lost when the game ends."));
    return false;
}

}  // namespace

KeyValueStore::KeyValueStore(const std::string& name, std::set<std::string> precious)
    : file_(name + ".json"),
      copy_file_(name + ".copy.json"),
      lock_file_(name + ".lock"),
      precious_(std::move(precious)) {
    if (!PrivateFiles::hasFolder()) return;
    if (precious_.empty()) {
        values_ = load(file_, found_damaged_);
        return;
    }
    // The two files are read and mended as one, so that another run's first write of a precious key cannot fall
    // between them.
    const FileLock lock(lock_file_);
    values_ = load(file_, found_damaged_);
    const Values copy = load(copy_file_, found_damaged_);
    bool recovered = false;
    for (const auto& [key, value] : copy) {
        if (precious_.contains(key)) recovered |= values_.try_emplace(key, value).second;
    }
    if (recovered) writeStore();
    if (preciousValues() != copy) writeCopy();
}

bool KeyValueStore::flag(const std::string& key, bool when_absent) const {
    const bool* value = find<bool>(values_, key);
    return value ? *value : when_absent;
}

std::string KeyValueStore::text(const std::string& key) const {
    const std::string* value = find<std::string>(values_, key);
    return value ? *value : "";
}

bool KeyValueStore::set(const std::string& key, Value value) {
    values_[key] = std::move(value);
    if (!PrivateFiles::hasFolder()) return true;
    const bool copied = precious_.contains(key) && writeCopy();
    return writeStore() || copied;
}

bool KeyValueStore::setOnce(const std::string& key, Value value) {
    if (!PrivateFiles::hasFolder()) return set(key, std::move(value));
    const FileLock lock(lock_file_);
    bool damaged = false;
    const Values kept = load(precious_.contains(key) ? copy_file_ : file_, damaged);
    if (const auto entry = kept.find(key); entry != kept.end()) {
        values_[key] = entry->second;
        writeStore();
        return true;
    }
    return set(key, std::move(value));
}

KeyValueStore::Values KeyValueStore::preciousValues() const {
    Values values;
    for (const std::string& key : precious_) {
        if (const auto entry = values_.find(key); entry != values_.end()) values.insert(*entry);
    }
    return values;
}

bool KeyValueStore::writeStore() const {
    return write(file_, values_);
}

bool KeyValueStore::writeCopy() const {
    return write(copy_file_, preciousValues());
}

}  // namespace gorvane
