/*
 * Finds guilds and their members and writes them into answers. The player is not in his own
 * guild's member list, so the member count, the territory and the master's name take him into
 * account separately. The other members are rivals, whose names and values come from the rival
 * table. Ranks and territories are worked out on each call instead of being stored. Some lookups
 * return null when they find nothing, and others refuse the request.
 */
#include "standin/social/Guilds.h"

#include <algorithm>
#include <list>
#include <map>
#include <string>

#include "standin/battle/Rivals.h"
#include "standin/core/Rules.h"

namespace standin {
namespace {

// How long a member's hero rests after he was lent.
constexpr int SUPPORT_REST_SECONDS = 180;

bool isOwn(Context& ctx, const Guild& guild) {
    return guild.id == ctx.section<Guilds>().own_id;
}

int territoryOf(Context& ctx, const Guild& guild) {
    int sum = isOwn(ctx, guild) ? ctx.player.territory : 0;
    for (const Member& member : guild.members) sum += World::get("rival", member.id).integer("territory");
    return sum;
}

// When no listed member is the master, the player is taken to be, since he is missing from the
// list.
std::string masterName(Context& ctx, const Guild& guild) {
    const auto master = std::ranges::find(guild.members, MASTER, &Member::grade);
    return master == guild.members.end() ? ctx.player.name : World::get("rival", master->id).text("name");
}

// Either hero may be null, and his fields are then left out.
void writeHeroes(Xml out, const Hero* shown, const Hero* lent) {
    if (shown) out.set({{"player_hero_id", shown->model_id}, {"player_hero_level", shown->level}});
    if (lent) out.set({{"support_hero_model", lent->model_id}, {"support_hero_level", lent->level}});
}

}  // namespace

// The pointer leads into the stored list, so changes through it are kept. List nodes do not move,
// so it holds until that very guild is removed.
Guild* findGuild(Context& ctx, int id) {
    std::list<Guild>& list = ctx.section<Guilds>().list;
    const auto found = std::ranges::find(list, id, &Guild::id);
    return found == list.end() ? nullptr : &*found;
}

Guild* guildOfRival(Context& ctx, int rival_id) {
    for (Guild& guild : ctx.section<Guilds>().list) {
        if (std::ranges::count(guild.members, rival_id, &Member::id) > 0) return &guild;
    }
    return nullptr;
}

// For callers that cannot go on without a guild. Having none ends in a refusal, so the reference
// can be used at once.
Guild& ownGuild(Context& ctx) {
    Guild* guild = findGuild(ctx, ctx.section<Guilds>().own_id);
    require(guild, "player_not_in_guild");
    return *guild;
}

// The player's own id is refused too, since he is not among the members.
Member& guildMate(Context& ctx, int id) {
    std::vector<Member>& members = ownGuild(ctx).members;
    const auto found = std::ranges::find(members, id, &Member::id);
    require(found != members.end(), "no_player_exist");
    return *found;
}

int memberCount(Context& ctx, const Guild& guild) {
    return static_cast<int>(guild.members.size()) + (isOwn(ctx, guild) ? 1 : 0);
}

std::vector<const Guild*> rankedGuilds(Context& ctx) {
    // Sorts from the largest territory down. A multimap keeps guilds of equal territory, where a
    // map would drop all but one.
    std::multimap<int, const Guild*, std::greater<>> by_territory;
    for (const Guild& guild : ctx.section<Guilds>().list) by_territory.emplace(territoryOf(ctx, guild), &guild);
    std::vector<const Guild*> ranked;
    for (const auto& [territory, guild] : by_territory) ranked.push_back(guild);
    return ranked;
}

Hero borrowSupporter(Context& ctx, int mate_id) {
    Member& mate = guildMate(ctx, mate_id);
    // Newcomers lend nobody, and a hero lent at 1000 can be lent again from 1180 on.
    require(mate.grade != NEWCOMER && mate.resting_until <= ctx.now, "invalid_hero");
    mate.resting_until = ctx.now + SUPPORT_REST_SECONDS;
    // Returns a copy of the rival's first hero, the same one that writeMember shows.
    return rivalHeroes(World::get("rival", mate_id)).front();
}

Xml writeGuild(Context& ctx, Xml parent, const Guild& guild) {
    const std::vector<const Guild*> ranked = rankedGuilds(ctx);
    const int territory = territoryOf(ctx, guild);
    return parent.add("guild", {{"id", guild.id}, {"shortcut", guild.shortcut}, {"name", guild.name}})
        .set({{"desc", guild.desc}, {"notice", guild.notice}, {"master_name", masterName(ctx, guild)}})
        .set({{"member", memberCount(ctx, guild)}, {"max_member", guild.max_member}})
        .set({{"is_public", guild.password.empty()}, {"create_at", guild.create_at}})
        .set({{"level", 1 + territory / 10'000}, {"exp", territory}, {"territory", territory}})
        .set("rank", std::ranges::find(ranked, &guild) - ranked.begin() + 1)
        .set({{"win", guild.win}, {"lose", guild.lose}})
        .set({{"declare_count", guild.declare_count}, {"declare_max_count", MAX_DECLARATIONS}})
        .set({{"war_left_attack_count", WAR_ATTACKS}, {"war_left_revive_count", WAR_REVIVES}});
}

Xml writeMember(Context& ctx, Xml parent, const Member& member, const std::string& name) {
    // Minutes, hours, days and months, so that a roster shows every wording of the last login.
    static constexpr int ABSENCES[] = {240, 900, 7500, 40'000, 260'000, 3'000'000};
    const Row rival = World::get("rival", member.id);
    const Xml out = parent.add(name, {{"player_id", member.id}, {"player_name", rival.text("name")}});
    // The remainder of the id picks the entry, so a member always shows the same absence: id 8 of
    // six entries takes the third, 7500.
    out.set({{"grade", member.grade}, {"login_before", ABSENCES[member.id % std::size(ABSENCES)]}});
    out.set({{"player_level", rival.text("level")}, {"player_god", rival.text("god")}});
    out.set({{"player_territory", rival.text("territory")}, {"player_rank", rivalRank(ctx, rival)}});
    out.set({{"req_state", ctx.now < member.asked_until}, {"ack_state", member.offer_at <= ctx.now}});
    out.set("support_remain", ctx.secondsUntil(member.resting_until));
    const Hero champion = rivalHeroes(rival).front();
    // A newcomer shows a hero but offers none, in step with the refusal in borrowSupporter.
    writeHeroes(out, &champion, member.grade == NEWCOMER ? nullptr : &champion);
    return out;
}

Xml writeMembership(Context& ctx, Xml parent) {
    const Guilds& guilds = ctx.section<Guilds>();
    const Player& player = ctx.player;
    const Xml out = parent.add("player_guild", {{"player_id", player.id}, {"player_name", player.name}});
    out.set({{"grade", guilds.grade}, {"sec_at", guilds.left_at}});
    out.set({{"player_level", player.level}, {"player_god", player.god}});
    out.set({{"player_territory", player.territory}, {"player_rank", playerRank(player)}});
    out.set({{"acc_war", guilds.acc_war}, {"acc_war_kill", guilds.acc_war_kill}});
    const Hero* leader = nullptr;
    // Takes the first filled slot from 1 to 4. With all of them empty the leader stays null and no
    // hero is written.
    for (int slot = 1; slot <= 4 && !leader; ++slot) leader = deployedHero(ctx, slot);
    writeHeroes(out, leader, player.deploy_select ? deployedHero(ctx, player.deploy_select) : nullptr);
    if (guilds.own_id != 0) {
        const bool full = guilds.trade_point >= MAX_TRADE_POINTS;
        out.set({{"trade_point", guilds.trade_point}, {"trade_point_max", MAX_TRADE_POINTS}});
        // At the maximum no further point is on its way, so the countdown is 0.
        out.set("trade_remain", full ? 0 : ctx.secondsUntil(guilds.trade_at + TRADE_POINT_SECONDS));
    }
    return out;
}

void writeOwnGuild(Context& ctx) {
    // Returns before ownGuild, which would refuse the whole request for a player without a guild.
    if (ctx.section<Guilds>().own_id == 0) return;
    writeGuild(ctx, ctx.answer, ownGuild(ctx));
    writeMembership(ctx, ctx.answer);
}

}  // namespace standin
