/*
 * Turns reward code strings into tokens of plain numbers, and a token's letter into the icon kind
 * that shows it. Parsing works on views into the text and copies out only the letter and the
 * integers, so a token does not depend on the string it came from.
 */
#include "game/data/RewardToken.h"

#include <string>
#include <utility>

#include "game/data/RewardEntry.h"
#include "platform/base/Strings.h"

namespace gorvane {
namespace {

/// The text before the first separator and the text after it, which is empty without one.
std::pair<std::string_view, std::string_view> cut(std::string_view text, char separator) {
    const auto at = text.find(separator);
    if (at == std::string_view::npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + 1)};
}

/// The speed-ups have icons of their own; every other item shows as the golden key.
int shopItemKind(int item_id) {
    switch (item_id) {
        case 101: return 53;
        case 102: return 54;
        case 103: return 55;
        case 104: return 56;
        case 121: return 57;
        case 125: return 58;
        case 123: return 59;
        case 126: return 60;
        default: return RewardEntry::GOLDEN_KEY;
    }
}

}  // namespace

RewardToken RewardToken::parse(std::string_view token) {
    if (token.empty()) return {};
    // The amount is cut off first, so that it cannot end up in `b`. For "h12_34-5*1" the head is
    // "12_34-5" and the amount 1; the head then gives id 12, a 34 and b 5. Text after a second '-'
    // is dropped.
    const auto [head, amount] = cut(token.substr(1), '*');
    const auto [id, details] = cut(head, '_');
    const auto [a, rest] = cut(details, '-');
    return {
        .letter = token[0], .id = toInt(id), .a = toInt(a), .b = toInt(cut(rest, '-').first), .amount = toInt(amount)};
}

std::vector<RewardToken> RewardToken::parseAll(std::string_view code) {
    std::vector<RewardToken> tokens;
    if (code.empty()) return tokens;
    for (const std::string& token : split(code, ' ')) tokens.push_back(parse(token));
    return tokens;
}

int RewardToken::kind() const {
    // Case matters: 'm' is mana but 'M' a mine, and 'h' is a hero but 'H' a medal.
    switch (letter) {
        case 'g': return RewardEntry::GOLD;
        case 'h': return RewardEntry::HERO;
        case 'u': return RewardEntry::UNIT;
        case '$': return RewardEntry::RUNE;
        case 'c': return shopItemKind(id);
        case 'm': return RewardEntry::MANA;
        case 'M': return RewardEntry::MINE;
        case 'a': return RewardEntry::AP;
        case 'H': return RewardEntry::MEDAL;
        // The id is the tier, so "C3*2" gives kind 13; the id is not checked against 1 to 4.
        case 'C': return RewardEntry::cubeKind(id);
        default: return RewardEntry::EMPTY;
    }
}

}  // namespace gorvane
