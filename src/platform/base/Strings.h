#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Numbers.h"

namespace gorvane {

inline std::string toText(std::string_view text) {
    return std::string(text);
}
template <std::integral T>
std::string toText(T value) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else {
        return std::to_string(value);
    }
}
inline std::string toText(std::floating_point auto value) {
    return toPlain(value);
}

/// Joins texts and numbers: `cat("Lv.", level)`.
template <class... Parts>
std::string cat(const Parts&... parts) {
    std::string text;
    ((text += toText(parts)), ...);
    return text;
}

/// Every separator separates two parts, so the empty text has one empty part.
std::vector<std::string> split(std::string_view text, char separator);
std::string join(const std::vector<std::string>& parts, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The text with every byte that is not part of a well-formed character replaced by U+FFFD.
std::string validUtf8(std::string_view text);
std::string encodeUtf8(char32_t character);

/// Text lengths, as the server counts them, are UTF-16 units.
int utf16Length(std::string_view text);

/// The longest start of whole characters that has at most `units` UTF-16 units.
std::string utf16Prefix(std::string_view text, int units);

/// What a player typed passes through here on its way into HTML, or into a text with "$1" markers that becomes HTML.
std::string escapeHtml(std::string_view text);

std::string percentEncode(std::string_view text);

}  // namespace gorvane
