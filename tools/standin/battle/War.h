#pragma once

#include <array>
#include <string>
#include <vector>

#include "standin/core/Context.h"

namespace standin {

struct Guild;

/// A rival or the player in a guild war. The first seven of a side are its defenders.
struct Warrior {
    int id = 0, level = 0;
    std::string name;
    int full = 0, troops = 0, defences = 0, attacks = 0, point = 0;

    STANDIN_SAVED(Warrior, id, level, name, full, troops, defences, attacks, point)
};

/// One of the two guilds, as it stood at the declaration.
struct WarSide {
    int guild_id = 0;
    std::string name, shortcut;
    int revives = 0;
    std::vector<Warrior> warriors;

    int defenderCount() const;
    /// The first defender with troops; null when the side is spent.
    Warrior* front();
    /// Defeats that the side can still take.
    int strength() const;

    STANDIN_SAVED(WarSide, guild_id, name, shortcut, revives, warriors)
};

/// One attack of the war's log.
struct WarAttack {
    /// The attacker's side.
    int side = 0;
    int attacker = 0, defender = 0, left = 0;
    double time = 0;

    STANDIN_SAVED(WarAttack, side, attacker, defender, left, time)
};

/// The last war of the player's guild; there is none while `id` is 0.
struct War {
    static constexpr const char* KEY = "war";

    int id = 0;
    /// The declaring guild first.
    std::array<WarSide, 2> sides;
    double start_at = 0, end_at = 0;
    /// The rivals' last attack.
    double attacked_at = 0;
    /// A side, once the war is over.
    int winner = -1;
    std::vector<WarAttack> log;
    bool rewarded = false;
    int declared_day = 0;

    bool over() const { return winner >= 0; }
    double removeAt() const;
    Warrior* find(int warrior_id);

    STANDIN_SAVED(War, id, sides, start_at, end_at, attacked_at, winner, log, rewarded, declared_day)
};

/// The war, caught up with the clock. It is forgotten when the player has left its guild.
War& currentWar(Context& ctx);
/// From the declaration until the war is removed.
bool atWar(Context& ctx);
/// The player's side of `War::sides`.
int ownSide(Context& ctx);
void declareWar(Context& ctx, const Guild& declaring, const Guild& target);
/// Books an attack of `side` on the other's front defender, and the revive or the end that it brings.
void strike(Context& ctx, int side, Warrior& attacker, int damage, double time);

}  // namespace standin
