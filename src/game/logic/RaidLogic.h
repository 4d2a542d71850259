#pragma once

#include <memory>
#include <vector>

#include "game/common/data/RemainTimer.h"
#include "quernkit/data/Updater.h"

namespace gorvane {

class BattlePlayer;

/// The world boss's status poll, ranking, stamina refill and coin draw.
class RaidLogic {
public:
    /// Puts its statics back as a new process has them, so that one test does not leave the next a game.
    static void reset();
    /// What `doBuyRp` pays with.
    enum Payment { MEDALS = 1, RUNES = 2 };

    static void initTimer();
    static void startTimer();
    /// One round of the poll: it asks the first time, and afterwards only while a raid is known.
    static void loadRaidInfoFirst();
    static void raidInfo();
    static void raidMainInfo();
    static void raidPlayerInfo();
    static void raidBossInfo();
    static void doBuyRp(int type);
    static void requestRaidRankingPopup();
    static void requestRaidRanking();
    static void requestRaidRankingPage(int page);
    static void reqRaidGacha();

    static inline RemainTimer raid_status_timer;
    /// Fired when the raid page has something new to draw.
    static inline Updater main_updater;
    /// Fired when a ranking page has arrived.
    static inline Updater updater;
    /// The ranking page last received, best first.
    static inline std::vector<std::shared_ptr<BattlePlayer>> list;
    /// -1 leaves the choice of page to the server.
    static inline int curr_page = -1;

private:
    static inline bool first_answered_ = false;
};

}  // namespace gorvane
