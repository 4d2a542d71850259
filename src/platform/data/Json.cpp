/*
 * Wraps parsed JSON in small handles that share one read-only tree. Failed parses and missing
 * members both give an empty handle, which reads as null, so lookups can be chained without
 * checks.
 */
#include "platform/data/Json.h"

#include <nlohmann/json.hpp>

#include "platform/base/Strings.h"

namespace gorvane {
namespace {

using Value = nlohmann::json;

/// Writing a value out recurses, so depth is bounded when it is read.
constexpr int MAX_DEPTH = 64;

const Value& valueOf(const std::shared_ptr<const void>& value) {
    static const Value none;
    return value ? *static_cast<const Value*>(value.get()) : none;
}

// Bytes that are not valid UTF-8 are replaced, where the library would by default throw.
std::string write(const Value& value) {
    return value.dump(-1, ' ', false, Value::error_handler_t::replace);
}

}  // namespace

Json Json::parse(std::string_view text) {
    bool too_deep = false;
    // Returning false would drop just the value at hand, so the depth is noted and the whole text
    // refused afterwards.
    const auto watch_depth = [&](int depth, Value::parse_event_t, Value&) {
        too_deep |= depth > MAX_DEPTH;
        return true;
    };
    Value root = Value::parse(text, watch_depth, false);
    if (root.is_discarded() || too_deep) return {};
    return Json(std::make_shared<const Value>(std::move(root)));
}

std::string Json::quote(std::string_view text) {
    return write(Value(text));
}

// Joined by hand to keep the members in the order given; the library's own object would sort them
// by name.
std::string Json::object(const std::vector<std::pair<std::string, std::string>>& members) {
    std::vector<std::string> pairs;
    pairs.reserve(members.size());
    for (const auto& [name, value] : members) pairs.push_back(cat(quote(name), ":", quote(value)));
    return cat("{", join(pairs, ", "), "}");
}

bool Json::isObject() const {
    return valueOf(value_).is_object();
}

bool Json::isBoolean() const {
    return valueOf(value_).is_boolean();
}

Json Json::member(const std::string& name) const {
    const Value& object = valueOf(value_);
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) return {};
    // The new pointer shares ownership of the whole tree while pointing at the member, so a member
    // stays valid after its parent handle is gone.
    return Json({value_, &*found});
}

Json::Members Json::members() const {
    Members members;
    if (!isObject()) return members;
    for (const auto& item : valueOf(value_).items()) members.emplace_back(item.key(), member(item.key()));
    return members;
}

// A string comes without quotes; anything else comes as JSON, so the number 5 gives "5".
std::string Json::text() const {
    const Value& value = valueOf(value_);
    return value.is_string() ? value.get<std::string>() : dump();
}

std::optional<std::string> Json::text(const std::string& name) const {
    const Json found = member(name);
    return found ? std::optional(found.text()) : std::nullopt;
}

// An empty handle gives "", but a null that was parsed at the top level gives "null".
std::string Json::dump() const {
    return value_ ? write(valueOf(value_)) : "";
}

}  // namespace gorvane
