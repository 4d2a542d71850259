/*
 * Handles dealings between guild mates: trades that bring gold or AP, changes of grade, expulsion,
 * invitations and the guild's texts. Grades compare as numbers, and a lower one ranks higher.
 * Actions on a member first check the player's own grade and then that the member ranks below the
 * player. Trade points are refilled on each request, before a trade can spend one.
 */
#include <string>

#include "standin/battle/Rivals.h"
#include "standin/pages/Page.h"
#include "standin/social/Guilds.h"

namespace standin {
namespace {

constexpr int TRADE_SECONDS = 300;
constexpr int TRADE_GOLD_A_LEVEL = 50;
constexpr int TRADE_AP = 2;

// Adds one point for each full interval and moves trade_at by just that much, so a started
// interval still counts: after two and a half intervals two points arrive and half an interval
// stays on the clock.
void recoverTradePoints(Context& ctx) {
    Guilds& guilds = ctx.section<Guilds>();
    while (guilds.trade_point < MAX_TRADE_POINTS && guilds.trade_at + TRADE_POINT_SECONDS <= ctx.now) {
        ++guilds.trade_point;
        guilds.trade_at += TRADE_POINT_SECONDS;
    }
}

void requestTrade(Context& ctx) {
    Member& mate = guildMate(ctx, ctx.integer("recv_player_id"));
    Guilds& guilds = ctx.section<Guilds>();
    // Each mate has a separate wait, so asking one does not block asking another.
    require(mate.asked_until <= ctx.now, "already_req_trade");
    // The clock stands still while the points are full. Without this restart the old time would
    // give the spent point back on the next request.
    if (guilds.trade_point == MAX_TRADE_POINTS) guilds.trade_at = ctx.now;
    spendFrom(guilds.trade_point, 1, "not_enough_trade_point");
    mate.asked_until = ctx.now + TRADE_SECONDS;
    gain(ctx, Stock::GOLD, TRADE_GOLD_A_LEVEL * ctx.player.level);
    progress(ctx, "GuildReqTrade");
    writePlayer(ctx);
}

void acceptTrade(Context& ctx) {
    Member& mate = guildMate(ctx, ctx.integer("send_player_id"));
    require(mate.offer_at <= ctx.now, "no_req_trade");
    // Moves the mate's next offer five minutes ahead, so one offer cannot be accepted twice.
    mate.offer_at = ctx.now + TRADE_SECONDS;
    gain(ctx, Stock::AP, TRADE_AP);
    progress(ctx, "GuildAckTrade");
    writePlayer(ctx);
}

/// The player's guild, if the player's grade there is that or a better one.
Guild& managedGuild(Context& ctx, GuildGrade needed) {
    Guild& guild = ownGuild(ctx);
    // STAFF as the needed grade lets in both staff and master; MASTER lets in the master alone.
    require(ctx.section<Guilds>().grade <= needed, "no_priv");
    return guild;
}

Member& subordinate(Context& ctx, GuildGrade needed) {
    managedGuild(ctx, needed);
    Member& mate = guildMate(ctx, ctx.integer("member_id"));
    // Strictly lower in rank, so staff can act neither on each other nor on the master.
    require(mate.grade > ctx.section<Guilds>().grade, "no_priv");
    return mate;
}

void regrade(Context& ctx, Member& mate, GuildGrade grade) {
    mate.grade = grade;
    writeMember(ctx, ctx.answer, mate);
    writeGuild(ctx, ctx.answer, ownGuild(ctx));
    writePlayer(ctx);
}

/// Straight to staff: the member card would announce a newcomer's step to member as a demotion.
void promote(Context& ctx) {
    Member& mate = subordinate(ctx, STAFF);
    // Only a master can fail here, since subordinate already turns staff away from other staff.
    require(mate.grade > STAFF, "no_more_upgrade");
    regrade(ctx, mate, STAFF);
}

void demote(Context& ctx) {
    Member& mate = subordinate(ctx, MASTER);
    require(mate.grade == STAFF, "no_more_downgrade");
    regrade(ctx, mate, MEMBER);
}

void exile(Context& ctx) {
    // A copy, because the answer is written after the member has left the list and a reference
    // would no longer be valid.
    const Member mate = subordinate(ctx, STAFF);
    require(ctx.section<Guilds>().war_until <= ctx.now, "player_guild_in_war");
    std::erase_if(ownGuild(ctx).members, [&](const Member& member) { return member.id == mate.id; });
    writeMember(ctx, ctx.answer, mate);
    writePlayer(ctx);
}

void handOver(Context& ctx) {
    // The master's rights are checked before either grade changes. The two then change together,
    // so that the guild keeps one master.
    Member& heir = subordinate(ctx, MASTER);
    heir.grade = MASTER;
    ctx.section<Guilds>().grade = STAFF;
    writeMember(ctx, ctx.answer, heir, "member_guild");
    writeOwnGuild(ctx);
    writePlayer(ctx);
}

/// Whoever is free accepts at once.
void invite(Context& ctx) {
    Guild& guild = managedGuild(ctx, STAFF);
    const std::string name = ctx.text("user_name");
    require(name != ctx.player.name, "already_in_guild");
    const Row guest = rivalNamed(name);
    // Checked before the guest's number is used, as the name may belong to nobody.
    require(static_cast<bool>(guest), "no_exist_user");
    require(!guildOfRival(ctx, guest.id()), "already_in_guild");
    require(memberCount(ctx, guild) < guild.max_member, "max_member");
    guild.members.push_back({.id = guest.id()});
    ctx.answer.set("user_name", name);
    writePlayer(ctx);
}

void modify(Context& ctx) {
    Guild& guild = managedGuild(ctx, STAFF);
    guild.notice = ctx.text("notice");
    guild.desc = ctx.text("desc");
    // An empty password opens the guild to everyone, because join then asks for none.
    guild.password = ctx.text("password");
    writeGuild(ctx, ctx.answer, guild);
    writePlayer(ctx);
}

}  // namespace

void addGuildMemberPages(Site& site) {
    site.on_request.push_back(recoverTradePoints);
    site.page("guild/doGuildReqTrade", {"recv_player_id", "quest"}, requestTrade);
    site.page("guild/doGuildAckTrade", {"send_player_id", "quest"}, acceptTrade);
    site.page("guild/doGuildUpgrade", {"member_id"}, promote);
    site.page("guild/doGuildDowngrade", {"member_id"}, demote);
    site.page("guild/doGuildExile", {"member_id"}, exile);
    site.page("guild/doGuildAuth", {"member_id"}, handOver);
    site.page("guild/doInvite", {"user_name"}, invite);
    site.page("guild/doGuildMod", {"notice", "password", "desc"}, modify);
}

}  // namespace standin
