/*
 * Holds a list of words and looks for each as a plain substring, so "GM" also matches inside
 * "xGMy".
 */
#include "game/data/define/WordPattern.h"

#include <algorithm>
#include <utility>

#include "platform/base/Strings.h"

namespace gorvane {

WordPattern::WordPattern(std::vector<std::string> words) : words_(std::move(words)) {}

WordPattern WordPattern::fromLines(std::string_view lines) {
    constexpr std::string_view BLANKS = " \t\r";
    std::vector<std::string> words;
    for (const std::string& line : split(lines, '\n')) {
        const auto first = line.find_first_not_of(BLANKS);
        if (first == std::string::npos || line[first] == '#') continue;
        // For "  foo bar \r", first is 2 and last is 8, which keeps the 7 characters "foo bar";
        // inner blanks stay. An empty word would match every text, but blank lines never get here.
        words.push_back(line.substr(first, line.find_last_not_of(BLANKS) - first + 1));
    }
    return WordPattern(std::move(words));
}

bool WordPattern::matches(std::string_view text) const {
    return std::ranges::any_of(words_, [text](const std::string& word) { return text.find(word) != text.npos; });
}

}  // namespace gorvane
