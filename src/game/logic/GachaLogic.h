#pragma once

namespace gorvane {

/// Summons heroes and reveals them one card at a time.
class GachaLogic {
public:
    /// Puts its statics back as a new process has them, so that one test does not leave the next a game.
    static void reset();
    /// Loads the offers into `GameData::gamble_list`.
    static void gameble_info();
    /// `type` is the way of paying that the offer's row has chosen.
    static void gacha(int gacha_id, int type);
    /// Opens the card of the next hero who waits to be revealed, if any.
    static void nextShow();
};

}  // namespace gorvane
