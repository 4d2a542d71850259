#pragma once

namespace gorvane {

/// The steps of a season's run: enter, search, pick, give up, collect. The answers land in the player record.
class ArenaLogic {
public:
    static void requestData();
    static void entryJoin();
    static void entryGiveup();
    /// Asks for three opponents.
    static void progressBattle();
    static void progressGiveup();
    /// Fights the opponent on card 1 to 3.
    static void pick(int target_idx);
    static void reward();
};

}  // namespace gorvane
