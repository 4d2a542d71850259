#pragma once

#include <memory>
#include <vector>

#include "game/common/data/RemainTimer.h"

namespace gorvane {

class Guild;

/// Asks whether a guild war has begun, and sends all its requests but the battle itself.
class WarLogic {
public:
    /// Puts its statics back as a new process has them, so that one test does not leave the next a game.
    static void reset();
    static void initTimer();
    static void startTimer();
    /// One round of the poll: it asks only while the player has a guild and no war is known.
    static void guildWarStatus();
    static void reloadWar();
    static void doDeclare(int target);
    /// Loads both sides' defenders.
    static void loadWarList();
    /// The live reload, with the ticker's rows.
    static void reloadOnWar();
    /// Loads the ranking and the log, and opens them.
    static void warInfo();
    /// Loads the guilds that war can be declared on, and opens the list if there are any.
    static void warGuildList();
    static void warReward();

    static inline std::vector<std::shared_ptr<Guild>> guild_list;
    static inline RemainTimer guildwar_timer;
};

}  // namespace gorvane
