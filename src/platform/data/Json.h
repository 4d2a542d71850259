#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gorvane {

/// A JSON value, or none. It keeps its document alive, and everything may be asked of "none".
class Json {
public:
    using Members = std::vector<std::pair<std::string, Json>>;

    Json() = default;

    /// None unless the text is one well-formed value.
    static Json parse(std::string_view text);

    /// The text as a JSON string, quotation marks included.
    static std::string quote(std::string_view text);
    /// The text of an object whose members are all strings.
    static std::string object(const std::vector<std::pair<std::string, std::string>>& members);

    explicit operator bool() const { return value_ != nullptr; }
    bool isObject() const;
    bool isBoolean() const;

    /// None when this is no object, or when the member is missing or null.
    Json member(const std::string& name) const;
    Members members() const;

    /// A string as it is, any other value as JSON; "" for none.
    std::string text() const;
    std::optional<std::string> text(const std::string& name) const;

    std::string dump() const;

private:
    explicit Json(std::shared_ptr<const void> value) : value_(std::move(value)) {}

    std::shared_ptr<const void> value_;
};

}  // namespace gorvane
