/*
 * Turns plain text or simple markup into text and style spans. Both entry points clean their input
 * with `validUtf8` and `withFewMarks` first; the markup path then walks it once from front to
 * back. Each reader returns how many bytes it used, and 0 means that what stands there is no
 * markup, so one byte is copied as text. Span offsets count bytes of the finished text, not of the
 * markup.
 */
#include "platform/text/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <utility>

#include "platform/base/Strings.h"
#include "platform/text/WrittenText.h"

namespace gorvane {
namespace {

constexpr auto NONE = std::string_view::npos;

// The whole string must be a number: "12px", "-5", an empty string and anything beyond 32 bits
// give nothing.
std::optional<std::uint32_t> wholeNumber(std::string_view text, int base) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::optional<std::string> entityNamed(std::string_view name) {
    constexpr std::pair<std::string_view, const char*> NAMED[] = {{"amp", "&"},   {"lt", "<"},   {"gt", ">"},
                                                                  {"quot", "\""}, {"apos", "'"}, {"nbsp", "\u00A0"}};
    for (const auto& [known, text] : NAMED) {
        if (name == known) return text;
    }
    if (!name.starts_with('#')) return std::nullopt;
    // Both "#65" and "#x41" give "A".
    const auto code = name.starts_with("#x") ? wholeNumber(name.substr(2), 16) : wholeNumber(name.substr(1), 10);
    return code ? std::optional(encodeUtf8(*code)) : std::nullopt;
}

// In `font color="#ff0000"` the value begins after the skipped `="#` and ends before the closing
// quote, giving `ff0000`. Without an end mark it runs to the end of the tag.
std::string_view attributeOf(std::string_view tag, std::string_view name) {
    const auto at = tag.find(name);
    const auto begin = at == NONE ? NONE : tag.find_first_not_of(" ='\"#", at + name.size());
    return begin == NONE ? "" : tag.substr(begin, tag.find_first_of(" '\"", begin) - begin);
}

class HtmlReader {
public:
    RichText read(std::string_view rest) {
        while (!rest.empty()) {
            std::size_t used = rest[0] == '<' ? readTag(rest) : rest[0] == '&' ? readEntity(rest) : 0;
            if (used == 0) result_.text += rest[used++];
            rest.remove_prefix(used);
        }
        return result_;
    }

private:
    std::size_t readEntity(std::string_view rest) {
        // The semicolon must be among the first ten bytes, which just holds `&#x10FFFF;`.
        // Otherwise the ampersand stands as text.
        const auto end = rest.substr(0, 10).find(';');
        const auto text = end == NONE ? std::nullopt : entityNamed(rest.substr(1, end - 1));
        result_.text += text.value_or("");
        return text ? end + 1 : 0;
    }

    std::size_t readTag(std::string_view rest) {
        // Another `<` before the `>` means that this one opened no tag, so in "a < b<br>" the
        // first stays as text.
        const auto end = rest.find_first_of("<>", 1);
        if (end == NONE || rest[end] != '>') return 0;
        std::string tag(rest.substr(1, end - 1));
        std::ranges::transform(tag, tag.begin(), [](unsigned char c) { return std::tolower(c); });
        const bool closes = tag.starts_with('/');
        if (closes) tag.erase(0, 1);
        const std::string name = tag.substr(0, tag.find_first_of(" /"));
        if (name.empty() || name[0] < 'a' || name[0] > 'z') return 0;

        if (name == "br") {
            result_.text += '\n';
        } else if (name == "b" || name == "font") {
            closes ? close(name == "b") : open(name == "b", tag);
        }
        return end + 1;
    }

    // The span stays open, its end at `NONE`, until `close` finds it; one that is never closed
    // runs to the end of the text.
    void open(bool bold, std::string_view tag) {
        RichText::Span span{.begin = result_.text.size(), .bold = bold};
        if (const auto rgb = wholeNumber(attributeOf(tag, "color"), 16)) span.color = Color::rgb(*rgb);
        span.size = std::min(wholeNumber(attributeOf(tag, "size"), 10).value_or(0), 200U);
        result_.spans.push_back(span);
    }

    // Ends the latest open span of the same kind, so tags that cross each other still close their
    // own. A closing tag without a partner changes nothing.
    void close(bool bold) {
        const auto innermost = std::find_if(result_.spans.rbegin(), result_.spans.rend(),
                                            [bold](const auto& span) { return span.end == NONE && span.bold == bold; });
        if (innermost != result_.spans.rend()) innermost->end = result_.text.size();
    }

    RichText result_;
};

}  // namespace

RichText RichText::plain(std::string_view text) {
    return {withFewMarks(validUtf8(text))};
}

RichText RichText::html(std::string_view markup) {
    return HtmlReader().read(withFewMarks(validUtf8(markup)));
}

}  // namespace gorvane
