#pragma once

#include <vector>

#include "standin/core/Context.h"

namespace standin {

/// Damage done to the boss by a rival or the player.
struct RaidHit {
    int by = 0, point = 0;
    double time = 0;

    STANDIN_SAVED(RaidHit, by, point, time)
};

/// The world boss, which comes back every few minutes, and the player's means to fight it.
struct Raid {
    static constexpr const char* KEY = "raid";
    static constexpr int MAX_RP = 5;
    static constexpr int BOSS_SECONDS = 600;

    int seq = 1;
    double began_at = 0;
    /// The rivals' last hit.
    double struck_at = 0;
    std::vector<RaidHit> hits;
    int rp = MAX_RP, coin = 0;
    double rest_until = 0;

    Row boss() const;
    std::vector<Hero> heroes() const;
    int hp() const;
    int pointsOf(int id) const;

    STANDIN_SAVED(Raid, seq, began_at, struck_at, hits, rp, coin, rest_until)
};

/// A stretch of the raid's cycle.
struct RaidPhase {
    const char *type, *next;
    /// Seconds after the boss came.
    int end;
};

/// The raid, caught up with the clock.
Raid& currentRaid(Context& ctx);
RaidPhase raidPhase(Context& ctx);
/// The boss stands, and the player is past the tutorial.
bool bossIsUp(Context& ctx);

}  // namespace standin
