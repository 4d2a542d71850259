/*
 * Splits text, reads numbers and decodes URL text, without reporting malformed input.
 */
#include "standin/core/Text.h"

#include <algorithm>
#include <charconv>

namespace standin {
namespace {

template <class Number>
Number parsed(std::string_view text) {
    // This 0 remains when nothing can be read or the number does not fit: "abc" gives 0, while
    // "12*3" gives 12.
    Number number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        // Empty pieces are dropped, so doubled separators do no harm.
        if (end > start) pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

int toInt(std::string_view text) {
    return parsed<int>(text);
}

double toReal(std::string_view text) {
    return parsed<double>(text);
}

std::string urlDecoded(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // Both characters must be hex digits: "%41" becomes "A", while "%4g" or a final "%4" stays
        // as written.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += static_cast<char>(byte);
            i += 2;
        } else {
            plain += text[i] == '+' ? ' ' : text[i];
        }
    }
    return plain;
}

}  // namespace standin
