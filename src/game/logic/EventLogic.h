#pragma once

#include <memory>
#include <vector>

#include "quernkit/data/Updater.h"

namespace gorvane {

class BattlePlayer;

/// The running event's counters, ranking and coin draw.
class EventLogic {
public:
    /// Puts its statics back as a new process has them, so that one test does not leave the next a game.
    static void reset();
    static void reqEventInfo();
    static void requestEventRankingPopup();
    static void requestEventRanking();
    static void requestEventRankingPage(int page);
    static void reqEventGacha();

    /// The ranking page last received, best first.
    static inline std::vector<std::shared_ptr<BattlePlayer>> list;
    /// -1 leaves the choice of page to the server.
    static inline int curr_page = -1;
    /// Fired when a ranking page has arrived.
    static inline Updater updater;
};

}  // namespace gorvane
