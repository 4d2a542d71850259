/*
 * Supplies shared texts, word lists, colours and dates, some built in and some read from files
 * beside the application. The word lists are built on first use and kept, whereas the two legal
 * texts are read again on each call.
 */
#include "game/data/define/ConstString.h"

#include <string_view>

#include "game/data/Lookup.h"
#include "game/logic/TownLogic.h"
#include "platform/base/Resources.h"
#include "platform/base/Strings.h"
#include "quernkit/utils/DateTime.h"

namespace gorvane {
namespace {

/// A file that the operator may replace; a missing one is empty.
std::string operatorText(std::string_view file) {
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    std::string text = readFile(applicationPath(cat("resource/data/", file))).value_or("");
    // Left in place, the mark would become part of the first line, and a word there would never
    // match.
    if (text.starts_with(BYTE_ORDER_MARK)) text.erase(0, BYTE_ORDER_MARK.size());
    return validUtf8(text);
}

}  // namespace

const WordPattern& ConstString::restrict_word() {
    // An edited list takes effect only after a restart.
    static const WordPattern pattern = WordPattern::fromLines(operatorText("improper-words.txt"));
    return pattern;
}

const WordPattern& ConstString::restrict_nick() {
    static const WordPattern pattern({"운영자", "GM", "켈마르크", "고르반", "제우스", "포세이돈", "하데스"});
    return pattern;
}

std::string ConstString::agreement1() {
    return operatorText("privacy-policy.txt");
}

std::string ConstString::agreement2() {
    return operatorText("terms-of-service.txt");
}

std::uint32_t ConstString::getGradeColor(int grade) {
    return nthOf(grade, {0xD0D0D0, 0xFFFFFF, 0x09E022, 0x6DB9FF, 0xDE6DFF, 0xFF6A47, 0xFFFF01});
}

std::string ConstString::getFormattedTime(double epoch_seconds) {
    // `DateTime::local` takes milliseconds.
    const DateTime::Local at = DateTime::local(epoch_seconds * 1000);
    // Month, day, hour and minute go through the padding helper; the year does not.
    return cat(at.year, "/", TownLogic::TwoDigitInt(at.month), "/", TownLogic::TwoDigitInt(at.day), " (",
               TownLogic::TwoDigitInt(at.hour), ":", TownLogic::TwoDigitInt(at.minute), ")");
}

}  // namespace gorvane
