/*
 * Rebuilds a text word by word, keeping the blanks inside a line and cutting a gap that spans
 * lines down to its first break character.
 */
#include "quernkit/utils/StringUtil.h"

namespace gorvane {

std::string StringUtil::trim(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\r\n\f";
    constexpr auto NONE = std::string_view::npos;

    std::string trimmed;
    for (auto word = text.find_first_not_of(WHITE_SPACE); word != NONE;) {
        const auto gap = text.find_first_of(WHITE_SPACE, word);
        trimmed += text.substr(word, gap - word);
        word = text.find_first_not_of(WHITE_SPACE, gap);
        // Has to come before the next substr, which throws when gap is npos.
        if (word == NONE) break;
        const std::string_view between = text.substr(gap, word - gap);
        const auto line_break = between.find_first_of("\r\n");
        trimmed += line_break == NONE ? between : between.substr(line_break, 1);
    }
    return trimmed;
}

}  // namespace gorvane
