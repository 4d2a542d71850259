#pragma once

#include <string_view>
#include <vector>

namespace gorvane {

/// One word of a reward code string: a kind letter, an id, optionally "_a" or "_a-b", then "*" and the amount, as in
/// "g0*500" or "h12_34-5*1".
struct RewardToken {
    static RewardToken parse(std::string_view token);
    /// Every blank separates two tokens, so two in a row make an empty one. The empty string has no tokens.
    static std::vector<RewardToken> parseAll(std::string_view code);

    /// The `RewardEntry` kind, which is the frame of the slot that shows it; `EMPTY` for an unknown letter.
    int kind() const;
    /// Whether this is a hero with an image and a grade to show.
    bool hasPortrait() const { return letter == 'h' && a != 0 && b != 0; }

    /// 0 for an empty token.
    char letter = 0;
    int id = 0;
    /// For a hero, its image and its grade.
    int a = 0, b = 0;
    int amount = 0;

    bool operator==(const RewardToken&) const = default;
};

}  // namespace gorvane
