/*
 * Splits, joins, replaces, measures and escapes text held as UTF-8 bytes. The functions share no
 * state: each works through the views it is given and builds a new value. validUtf8 checks the
 * bytes through characterLength, while the UTF-16 counts judge each byte alone and take the text
 * to be well formed.
 */
#include "platform/base/Strings.h"

#include <cstdint>

namespace gorvane {
namespace {

/// The length in bytes of the well-formed character that the text starts with, or 0.
std::size_t characterLength(std::string_view text) {
    // The text must not be empty, as its first byte is read at once. A zero byte counts as
    // malformed.
    const auto lead = static_cast<std::uint8_t>(text[0]);
    if (lead < 0x80) return lead == 0 ? 0 : 1;
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC2 || lead > 0xF4 || text.size() < length) return 0;

    // Keeps the payload bits of the lead. For E2 82 AC the length is 3 and the mask 0x0F, and the
    // code grows from 0x2 to 0x82 to 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return 0;
        code = code << 6 | (byte & 0x3F);
    }
    // A code that would fit a shorter form is refused: E0 80 80 decodes to 0, below the 0x800
    // where three bytes begin.
    const bool overlong = code < (length == 4 ? 0x10000U : length == 3 ? 0x800U : 0x80U);
    return overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ? 0 : length;
}

// Continuation bytes add nothing and a four-byte lead adds a surrogate pair, so a sum over bytes
// equals the sum over characters.
int unitsStartedBy(char byte) {
    return (byte & 0xC0) == 0x80 ? 0 : (byte & 0xF8) == 0xF0 ? 2 : 1;
}

}  // namespace

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.emplace_back(text);
    return parts;
}

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        // Compares addresses, not contents, so an empty first part still gets its separator.
        if (&part != parts.data()) text += separator;
        text += part;
    }
    return text;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever. What is put in is not searched again: "a" to
    // "aa" turns "aba" into "aabaa".
    for (auto at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string validUtf8(std::string_view text) {
    std::string valid;
    while (!text.empty()) {
        const std::size_t length = characterLength(text);
        valid += length > 0 ? text.substr(0, length) : "\uFFFD";
        // A malformed start costs one byte, so E2 82 before "A" gives two U+FFFD and then the A.
        text.remove_prefix(length > 0 ? length : 1);
    }
    return valid;
}

std::string encodeUtf8(char32_t character) {
    if (character < 0x80) return validUtf8(std::string(1, static_cast<char>(character)));
    if (character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF)) return "\uFFFD";
    const int length = character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
    // The cast keeps the low byte: for 0x20AC, 0xFF00 >> 3 is 0x1FE0, and E0 with the top bits 0x2
    // makes E2.
    std::string bytes(1, static_cast<char>(0xFF00 >> length | character >> 6 * (length - 1)));
    for (int i = length - 2; i >= 0; --i) bytes += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    return bytes;
}

int utf16Length(std::string_view text) {
    int units = 0;
    for (const char byte : text) units += unitsStartedBy(byte);
    return units;
}

std::string utf16Prefix(std::string_view text, int units) {
    std::size_t end = 0;
    while (end < text.size() && (units -= unitsStartedBy(text[end])) >= 0) ++end;
    // The loop stops before a lead byte that no longer fits, and continuation bytes are free, so
    // no character is cut.
    return std::string(text.substr(0, end));
}

std::string escapeHtml(std::string_view text) {
    std::string html;
    for (const char c : text) {
        switch (c) {
            case '&': html += "&amp;"; break;
            case '<': html += "&lt;"; break;
            case '>': html += "&gt;"; break;
            case '"': html += "&quot;"; break;
            case '\'': html += "&#39;"; break;
            case '$': html += "&#36;"; break;
            default: html += c;
        }
    }
    return html;
}

std::string percentEncode(std::string_view text) {
    constexpr std::string_view PLAIN = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view HEX = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        if (PLAIN.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            // Masking with 15 drops the sign bits of a negative char: byte E9 gives "%E9".
            encoded += {'%', HEX[c >> 4 & 15], HEX[c & 15]};
        }
    }
    return encoded;
}

}  // namespace gorvane
