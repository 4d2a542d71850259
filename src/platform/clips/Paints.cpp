/*
 * Reads colours and paints from their short text forms. A paint is split into words, and each
 * word's colour goes to the colour parser, which calls itself to peel off suffixes and follow
 * theme names.
 */
#include "platform/clips/Paints.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "platform/base/Strings.h"

namespace gorvane {

Color parseColor(std::string_view text, const Definitions& definitions) {
    // Cutting at the last sign makes suffixes apply from left to right: "#000000+50/0.5" is first
    // lightened to half grey, then given half its alpha. It also means that a theme name cannot
    // contain these signs.
    if (const auto at = text.find_last_of("+-/"); at != std::string_view::npos) {
        const Color base = parseColor(text.substr(0, at), definitions);
        const double amount = toReal(text.substr(at + 1));
        if (std::isnan(amount)) throw std::runtime_error(cat("no colour \"", text, "\""));
        if (text[at] == '/') return {base.r, base.g, base.b, base.a * amount};
        const auto shift = [&](double channel) {
            return std::lerp(channel, text[at] == '+' ? 1.0 : 0.0, amount / 100);
        };
        return {shift(base.r), shift(base.g), shift(base.b), base.a};
    }
    if (const auto named = definitions.colors.find(text); named != definitions.colors.end()) {
        // A theme colour's value may itself be another name, with suffixes.
        return parseColor(named->second.attribute("value"), definitions);
    }
    std::uint32_t hex = 0;
    const char* end = text.data() + text.size();
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, hex, 16).ptr != end) {
        throw std::runtime_error(cat("no colour \"", text, "\""));
    }
    return Color::rgb(hex);
}

Paint parsePaint(std::string_view text, const Definitions& definitions) {
    Paint paint;
    if (text.empty() || text == "none") return paint;
    std::vector<std::string> words = split(text, ' ');
    if (words[0] == "across" || words[0] == "radial") {
        paint.direction = words[0] == "across" ? Paint::Direction::across : Paint::Direction::radial;
        words.erase(words.begin());
    }
    for (const std::string& word : words) {
        const std::vector<std::string> parts = split(word, '@');
        // Stops are spread evenly by position, so three colours stand at 0, 0.5 and 1. Placing one
        // with "@" does not move the others.
        const double evenly = ratioOf(static_cast<double>(paint.stops.size()), static_cast<double>(words.size() - 1));
        paint.stops.push_back({parts.size() > 1 ? toReal(parts[1]) : evenly, parseColor(parts[0], definitions)});
    }
    return paint;
}

}  // namespace gorvane
