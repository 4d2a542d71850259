/*
 * Lets the player find, found, join, leave and disband guilds, and seeds the guilds that exist
 * from the start. The player's own membership is kept apart from the member lists, as own_id and
 * grade in the saved Guilds section, where an own_id of 0 means no guild. Code that needs the full
 * roster must therefore add the player itself. Creating and joining both end in enter, leaving and
 * disbanding both in depart.
 */
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "standin/pages/Page.h"
#include "standin/social/Guilds.h"

namespace standin {
namespace {

constexpr int REJOIN_SECONDS = 1800;

// Changes only the letters A to Z; other bytes, such as those of Korean text, stay as they are.
std::string lowered(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return text;
}

void directory(Context& ctx) {
    const std::string keyword = lowered(ctx.text("search_name"));
    const Xml list = ctx.answer.add("guild_list");
    for (const Guild* guild : rankedGuilds(ctx)) {
        // An empty keyword is found in every name, so the plain list and the search can share this
        // function.
        if (lowered(guild->name).find(keyword) != std::string::npos) writeGuild(ctx, list, *guild);
    }
    writeMembership(ctx, ctx.answer);
}

void guildData(Context& ctx) {
    // Works on a copy, so that adding the player for display does not put them into the saved
    // list.
    std::vector<Member> members = ownGuild(ctx).members;
    members.push_back({.id = ctx.player.id, .grade = ctx.section<Guilds>().grade});
    // Highest grade first. The sort is stable, so members of one grade keep their stored order,
    // and the player, added last, ends their own grade.
    std::ranges::stable_sort(members, {}, &Member::grade);
    const Xml list = ctx.answer.add("member_list");
    for (const Member& member : members) {
        member.id == ctx.player.id ? writeMembership(ctx, list) : writeMember(ctx, list, member);
    }
    writeOwnGuild(ctx);
}

void enter(Context& ctx, const Guild& guild, GuildGrade grade) {
    Guilds& guilds = ctx.section<Guilds>();
    guilds.own_id = guild.id;
    guilds.grade = grade;
    progress(ctx, "GuildJoin");
    writePlayer(ctx);
}

void create(Context& ctx) {
    Guilds& guilds = ctx.section<Guilds>();
    require(guilds.own_id == 0, "already_in_guild");
    Guild guild;
    guild.id = ctx.nextId();
    guild.name = ctx.text("name");
    guild.shortcut = ctx.text("shortcut");
    guild.desc = ctx.text("desc");
    guild.password = ctx.text("password");
    guild.create_at = ctx.now;
    // The checks work on a local guild, so a refused request leaves nothing in the list.
    require(!guild.name.empty(), "invalid_name");
    require(!guild.shortcut.empty(), "invalid_short_name");
    for (const Guild& other : guilds.list) {
        // Case is ignored, so "Wolves" cannot be founded beside "WOLVES".
        require(lowered(other.name) != lowered(guild.name), "exist_guild_name");
        require(lowered(other.shortcut) != lowered(guild.shortcut), "exist_shortcut");
    }
    // Passes on the stored guild, which emplace_back returns, and not the local one.
    enter(ctx, guilds.list.emplace_back(guild), MASTER);
}

void join(Context& ctx) {
    const Guilds& guilds = ctx.section<Guilds>();
    const Guild* guild = findGuild(ctx, ctx.integer("guild_id"));
    require(guilds.own_id == 0, "already_in_guild");
    // Must come before the checks below, which read the guild through this pointer.
    require(guild, "no_guild");
    // A left_at of 0 means the player has never left a guild. Someone who left at second 1000 may
    // join again from second 2800.
    require(guilds.left_at == 0 || ctx.now - guilds.left_at >= REJOIN_SECONDS, "plz_wait_30_min");
    require(memberCount(ctx, *guild) < guild->max_member, "max_member");
    require(guild->password.empty() || guild->password == ctx.text("password"), "invalid_password");
    enter(ctx, *guild, NEWCOMER);
}

void depart(Context& ctx) {
    Guilds& guilds = ctx.section<Guilds>();
    require(guilds.war_until <= ctx.now, "player_guild_in_war");
    guilds.own_id = guilds.grade = 0;
    guilds.left_at = std::floor(ctx.now);
    writePlayer(ctx);
}

void leave(Context& ctx) {
    ownGuild(ctx);
    // A master has to hand the guild over or disband it, so that no guild is left without one.
    require(ctx.section<Guilds>().grade != MASTER, "no_sec_guild_master");
    depart(ctx);
}

void disband(Context& ctx) {
    // The number is copied because the guild it comes from is erased below.
    const int id = ownGuild(ctx).id;
    Guilds& guilds = ctx.section<Guilds>();
    require(guilds.grade == MASTER, "no_priv");
    std::erase_if(guilds.list, [&](const Guild& guild) { return guild.id == id; });
    depart(ctx);
}

void writeGuildOfPlayer(Context& ctx, Xml player) {
    const Guild* guild = findGuild(ctx, ctx.section<Guilds>().own_id);
    // The name sent here is the shortcut, not the full name. Without a guild the fields are still
    // written, as 0 and an empty text.
    player.set({{"guild_id", guild ? guild->id : 0}, {"guild_name", guild ? guild->shortcut : ""}});
}

Guild seededGuild(Context& ctx, const Row& row) {
    Guild guild;
    guild.id = row.id();
    guild.shortcut = row.text("shortcut");
    guild.name = row.text("name");
    guild.desc = row.text("desc");
    guild.notice = row.text("notice");
    guild.password = row.text("password");
    // A row without a limit keeps the default of Guild.
    if (row.has("max_member")) guild.max_member = row.integer("max_member");
    guild.create_at = std::floor(ctx.now) - row.integer("days_old") * 86400;
    for (const auto& [grade, name] :
         {std::pair{MASTER, "master"}, {STAFF, "staff"}, {MEMBER, "members"}, {NEWCOMER, "new"}}) {
        // Each column holds member numbers separated by spaces. An even number such as 8 has its
        // offer ready now, an odd one such as 7 after 300 seconds.
        for (const std::string& id : split(row.text(name), ' ')) {
            // Half of them have a trade to offer from the start.
            guild.members.push_back({.id = toInt(id), .grade = grade, .offer_at = ctx.now + toInt(id) % 2 * 300});
        }
    }
    return guild;
}

void seed(Context& ctx, bool veteran) {
    Guilds& guilds = ctx.section<Guilds>();
    for (const Row& row : World::rows("guild")) {
        Guild& guild = guilds.list.emplace_back(seededGuild(ctx, row));
        // All guilds are added for every player; only a veteran also takes over the marked one.
        if (!veteran || !row.has("veteran")) continue;
        guilds.own_id = guild.id;
        guilds.grade = MASTER;
        // The master is listed first by seededGuild and steps down here, as the player now holds
        // that grade. The marked guild needs at least three members, or at() throws.
        guild.members.at(0).grade = STAFF;
        guild.members.at(2).resting_until = ctx.now + 90;
    }
}

}  // namespace

void addGuildPages(Site& site) {
    site.on_seed.push_back(seed);
    site.on_user_login.push_back(writeOwnGuild);
    site.on_player.push_back(writeGuildOfPlayer);
    site.page("guild/GuildList", {}, directory);
    site.page("guild/doGuildSearch", {"search_name"}, directory);
    site.page("guild/GuildData", {}, guildData);
    site.page("guild/doGuildCreate", {"name", "shortcut", "password", "desc", "quest"}, create);
    site.page("guild/doGuildJoin", {"guild_id", "password", "quest"}, join);
    site.page("guild/doSecGuild", {}, leave);
    site.page("guild/doGuildBreak", {}, disband);
}

}  // namespace standin
