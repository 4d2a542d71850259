#pragma once

#include <list>
#include <string>
#include <vector>

#include "standin/core/Context.h"

namespace standin {

enum GuildGrade { MASTER = 1, STAFF, MEMBER, NEWCOMER };

constexpr int MAX_TRADE_POINTS = 5;
constexpr int TRADE_POINT_SECONDS = 120;
constexpr int MAX_DECLARATIONS = 5;
constexpr int WAR_ATTACKS = 10;
constexpr int WAR_REVIVES = 1;

/// A <rival> in a guild, with what is pending between it and the player.
struct Member {
    int id = 0, grade = NEWCOMER;
    /// The player's trade request waits until then.
    double asked_until = 0;
    /// From then on, its own request can be accepted.
    double offer_at = 0;
    /// Its support hero's cool-down.
    double resting_until = 0;

    STANDIN_SAVED(Member, id, grade, asked_until, offer_at, resting_until)
};

/// One guild. The player is never among `members`: see `Guilds`.
struct Guild {
    int id = 0;
    std::string shortcut, name, desc, notice, password;
    int max_member = 20, win = 0, lose = 0, declare_count = 0;
    double create_at = 0;
    std::vector<Member> members;

    STANDIN_SAVED(Guild, id, shortcut, name, desc, notice, password, max_member, win, lose, declare_count, create_at,
                  members)
};

/// Every guild, and the player's place in one of them.
struct Guilds {
    static constexpr const char* KEY = "guilds";

    std::list<Guild> list;
    int own_id = 0, grade = 0;
    /// The player's last departure.
    double left_at = 0;
    /// Nobody leaves the player's guild before then.
    double war_until = 0;
    int acc_war = 0, acc_war_kill = 0;
    int trade_point = MAX_TRADE_POINTS;
    /// When the trade points last grew.
    double trade_at = 0;

    STANDIN_SAVED(Guilds, list, own_id, grade, left_at, war_until, acc_war, acc_war_kill, trade_point, trade_at)
};

/// Null when there is none.
Guild* findGuild(Context& ctx, int id);
Guild* guildOfRival(Context& ctx, int rival_id);
/// Refuses with "player_not_in_guild" when the player has none.
Guild& ownGuild(Context& ctx);
/// A member of the player's guild; refuses with "no_player_exist" for anyone else.
Member& guildMate(Context& ctx, int id);
/// With the player, in the player's own guild.
int memberCount(Context& ctx, const Guild& guild);
/// By territory, the largest first.
std::vector<const Guild*> rankedGuilds(Context& ctx);

/// The hero that a guild mate lends for one battle; starts its cool-down.
Hero borrowSupporter(Context& ctx, int mate_id);

Xml writeGuild(Context& ctx, Xml parent, const Guild& guild);
Xml writeMember(Context& ctx, Xml parent, const Member& member, const std::string& name = "player_guild");
/// The player's own `player_guild`, which also exists outside a guild.
Xml writeMembership(Context& ctx, Xml parent);
/// `guild` and `player_guild` under the answer's root; nothing for a player without a guild.
void writeOwnGuild(Context& ctx);

}  // namespace standin
