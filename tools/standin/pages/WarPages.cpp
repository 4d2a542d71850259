/*
 * Runs the wars between guilds. A war starts when the player declares one, or when the status page
 * lets another guild attack a player who may not declare. From then on the pages report the sides,
 * the warriors and the attack log of the current war, and each battle goes against the foremost
 * defender of the other side. Once the war is over, a player who attacked can collect one reward,
 * which depends on his place and on the winner. A hook on requests resets the guild's count of
 * declarations.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "standin/battle/Fight.h"
#include "standin/battle/Rivals.h"
#include "standin/battle/War.h"
#include "standin/pages/Page.h"
#include "standin/social/Guilds.h"

namespace standin {
namespace {

constexpr int PEACE_SECONDS = 300;
constexpr size_t TICKER_ATTACKS = 3;

/// When another guild attacks a player who has no right to declare, and would otherwise never see a war.
struct Threat {
    static constexpr const char* KEY = "threat";

    // The time at which the attack falls due, where 0 means that no countdown runs.
    double due_at = 0;

    STANDIN_SAVED(Threat, due_at)
};

// Grades are ordered, so STAFF and those numbered below it may declare.
bool mayDeclare(Context& ctx) {
    return ctx.section<Guilds>().grade <= STAFF;
}

// Guilds without members are left out along with the player's own, since they have nobody to
// defend them. The order by rank is kept.
std::vector<const Guild*> otherGuilds(Context& ctx) {
    std::vector<const Guild*> guilds = rankedGuilds(ctx);
    std::erase_if(guilds,
                  [&](const Guild* it) { return it->id == ctx.section<Guilds>().own_id || it->members.empty(); });
    return guilds;
}

// An id of 0 stands for no war. Handlers that cannot work without one come through here, while the
// writers below test the id themselves and write nothing.
War& knownWar(Context& ctx) {
    War& war = currentWar(ctx);
    require(war.id != 0, "not_in_war");
    return war;
}

void writeSide(Xml out, const WarSide& side, const std::string& name) {
    out.set({{name, side.guild_id}, {name + "_name", side.name}, {name + "_short", side.shortcut}});
    out.set({{name + "_revive", side.revives}, {name + "_count", side.defenderCount()}});
    // These two names follow no common pattern, so they cannot be built from the side's name like
    // the others.
    out.set(name == "src" ? "src_max_revivie" : "target_max_revive", WAR_REVIVES);
    for (int slot = 0; slot < side.defenderCount(); ++slot) {
        const Warrior& defender = side.warriors[slot];
        // Builds the short names from the side's first letter and the slot counted from 1: the
        // first defender of "target" has t1, ta1, tma1 and tw1.
        const auto field = [&](const char* infix) { return name.substr(0, 1) + infix + std::to_string(slot + 1); };
        out.set({{field(""), defender.id}, {field("a"), defender.troops}});
        out.set({{field("ma"), defender.full}, {field("w"), defender.defences}});
    }
}

/// Also after its removal: a `remove_remain` of 0 is what makes the client forget it.
void writeWar(Context& ctx) {
    const War& war = currentWar(ctx);
    if (war.id == 0) return;
    const Xml out = ctx.answer.add("war", {{"id", war.id}});
    out.set("state", war.over() ? "After" : ctx.now < war.start_at ? "Before" : "OnWar");
    out.set({{"start_remain", ctx.secondsUntil(war.start_at)}, {"end_remain", ctx.secondsUntil(war.end_at)}});
    out.set("remove_remain", ctx.secondsUntil(war.removeAt()));
    // The winner is an index into the sides, where 0 is the one written as src. It is written only
    // when the war is over.
    if (war.over()) out.set("result", war.winner == 0 ? "SrcWin" : "TargetWin");
    writeSide(out, war.sides[0], "src");
    writeSide(out, war.sides[1], "target");
}

/// The reward code that waits for the player; empty when there is none.
std::string ownReward(Context& ctx, War& war) {
    // The player must be among the warriors, since the result of find is used without a test.
    const Warrior& own = *war.find(ctx.player.id);
    // Nothing waits before the end of the war, after the reward was paid, or for a player who
    // never attacked.
    if (!war.over() || war.rewarded || own.attacks == 0) return {};
    int place = 1;
    for (const WarSide& side : war.sides) {
        // The place is one more than the number of warriors on both sides with more points, so
        // equals share it: 30, 20, 20 and 10 points give places 1, 2, 2 and 4.
        for (const Warrior& warrior : side.warriors) place += warrior.point > own.point;
    }
    const auto& table = World::rows("war_reward");
    // The search leaves out the last row, which is thus the result for every place beyond the
    // others. The rows must rise by last_place, and the table must not be empty.
    const auto row =
        std::find_if(table.begin(), table.end() - 1, [&](const Row& it) { return place <= it.integer("last_place"); });
    // A row worth 30 medals gives "H0*60" to the winning side and "H0*30" to the other.
    return "H0*" + std::to_string(row->integer("medal") * (war.winner == ownSide(ctx) ? 2 : 1));
}

Xml writeWarrior(Xml parent, const WarSide& side, const Warrior& warrior) {
    return parent.add("war_player", {{"player_id", warrior.id}, {"guild_id", side.guild_id}, {"name", warrior.name}})
        .set({{"level", warrior.level}, {"point", warrior.point}, {"left_attack", WAR_ATTACKS - warrior.attacks}});
}

void writeOwnWarrior(Context& ctx) {
    War& war = currentWar(ctx);
    if (war.id != 0) writeWarrior(ctx.answer, war.sides[ownSide(ctx)], *war.find(ctx.player.id));
}

/// The newest first.
void writeAttacks(Context& ctx, War& war, size_t most) {
    const Xml list = ctx.answer.add("war_battle_list");
    // Ids are log positions counted from 1. With five entries and a limit of three, 5, 4 and 3 are
    // written. The size is unsigned, so the loop has to stop at 0 before it counts further down.
    for (size_t id = war.log.size(); id > 0 && war.log.size() - id < most; --id) {
        const WarAttack& attack = war.log[id - 1];
        const Warrior &from = *war.find(attack.attacker), &to = *war.find(attack.defender);
        // The result is true when the defender has nothing left, and the direction is the
        // attacker's side counted from 1.
        list.add("war_battle", {{"id", id}, {"battle_id", id}, {"direction", attack.side + 1}})
            .set({{"result", attack.left == 0},
                  {"left_amount", attack.left},
                  {"create_at", static_cast<int64_t>(attack.time)}})
            .set({{"src_id", from.id}, {"src_name", from.name}, {"src_level", from.level}})
            .set({{"target_id", to.id}, {"target_name", to.name}, {"target_level", to.level}});
    }
}

void status(Context& ctx) {
    if (ctx.section<Guilds>().own_id == 0) return;
    double& due_at = ctx.section<Threat>().due_at;
    // A war, or the right to declare one, cancels the countdown. Otherwise the first call starts
    // it and a later one acts on it: a call at 1000 sets 1300, calls before then change nothing,
    // and the first from 1300 on brings the attack.
    if (atWar(ctx) || mayDeclare(ctx)) {
        due_at = 0;
    } else if (due_at == 0) {
        due_at = ctx.now + PEACE_SECONDS;
    } else if (ctx.now >= due_at) {
        declareWar(ctx, *ctx.pick(otherGuilds(ctx)), ownGuild(ctx));
        due_at = 0;
    }
    // Asked again because the war may have been declared just above.
    if (atWar(ctx)) writeGuild(ctx, ctx.answer, ownGuild(ctx));
}

void warData(Context& ctx) {
    writeWar(ctx);
    writeOwnWarrior(ctx);
    writeOwnGuild(ctx);
    writePlayer(ctx);
}

void guildList(Context& ctx) {
    const Xml list = ctx.answer.add("guild_list");
    for (const Guild* guild : otherGuilds(ctx)) writeGuild(ctx, list, *guild);
}

void declare(Context& ctx) {
    Guild& own = ownGuild(ctx);
    const Guild* target = findGuild(ctx, ctx.integer("target"));
    require(mayDeclare(ctx), "no_priv_declare");
    require(target != &own, "cannot_attack_self");
    // Tests the pointer first, since an unknown target comes back as null.
    require(target && !target->members.empty(), "invalid_guild");
    require(!atWar(ctx), "player_guild_in_war");
    // The count is raised inside the last check, so a declaration refused by one of the checks
    // above does not use one up.
    require(++own.declare_count <= MAX_DECLARATIONS, "plz_wait_12_hour");
    declareWar(ctx, own, *target);
    warData(ctx);
}

void defenders(Context& ctx) {
    const Xml list = ctx.answer.add("battle_player_list");
    for (const WarSide& side : knownWar(ctx).sides) {
        for (int slot = 0; slot < side.defenderCount(); ++slot) {
            const int id = side.warriors[slot].id;
            // The player is written from his own state, and the others come from the rival table.
            id == ctx.player.id ? writeSelf(ctx, list) : writeRival(ctx, list, World::get("rival", id));
        }
    }
    writePlayer(ctx);
}

void liveWar(Context& ctx) {
    writeAttacks(ctx, knownWar(ctx), TICKER_ATTACKS);
    writeWar(ctx);
}

void info(Context& ctx) {
    War& war = knownWar(ctx);
    const Xml list = ctx.answer.add("war_player_list");
    for (const WarSide& side : war.sides) {
        for (const Warrior& warrior : side.warriors) {
            // Only the player's own entry can carry a reward code.
            writeWarrior(list, side, warrior).set("reward", warrior.id == ctx.player.id ? ownReward(ctx, war) : "");
        }
    }
    writeAttacks(ctx, war, war.log.size());
    writeWar(ctx);
}

void collect(Context& ctx) {
    War& war = knownWar(ctx);
    const std::string reward = ownReward(ctx, war);
    // An empty reward has several causes, and the flag tells the paid one from the rest.
    require(!reward.empty(), war.rewarded ? "already_get_reward" : "no_reward");
    grant(ctx, reward);
    war.rewarded = true;
    writePlayer(ctx);
}

void battle(Context& ctx) {
    War& war = knownWar(ctx);
    require(!war.over() && ctx.now >= war.start_at, "not_in_war");
    Warrior& own = *war.find(ctx.player.id);
    require(own.attacks < WAR_ATTACKS, "not_enough_left_attack");
    // The player does not choose an opponent. The sides are numbered 0 and 1, so 1 minus his own
    // is the other.
    const Warrior& defender = *war.sides[1 - ownSide(ctx)].front();
    Host enemy = rivalHost(World::get("rival", defender.id));
    // The defender fights with the troops the war has left him, so damage from earlier attacks
    // counts.
    enemy.reduceTo(defender.troops);
    const Outcome outcome = fight(ctx, enemy);
    // The damage is passed on whether or not the fight was won.
    strike(ctx, ownSide(ctx), own, outcome.damage, ctx.now);
    Guilds& guilds = ctx.section<Guilds>();
    ++guilds.acc_war;
    guilds.acc_war_kill += outcome.won;
    writeOwnWarrior(ctx);
    finishFight(ctx);
}

void rewardTable(Context& ctx) {
    const Xml list = ctx.answer.add("war_reward_list");
    for (const Row& row : World::rows("war_reward")) {
        const std::string prize = row.text("medal") + " Medals (winners x2)";
        list.add("war_reward", {{"id", row.id()}, {"text1", row.text("label")}, {"text2", prize}});
    }
}

void catchUp(Context& ctx) {
    const War& war = currentWar(ctx);
    // While the current war dates from another day, the count is put back to 0.
    if (war.id != 0 && war.declared_day != ctx.today()) ownGuild(ctx).declare_count = 0;
}

}  // namespace

void addWarPages(Site& site) {
    site.on_request.push_back(catchUp);
    site.on_device_login.push_back(
        [](Context& ctx) { ctx.answer.set("guildwar_time", "Declare at any time. A war lasts 7 minutes."); });
    site.openPage("model/WarRewardModelList", {}, rewardTable);
    site.page("war/GuildWarStatus", {"guild_id"}, status);
    site.page("war/WarData", {}, warData);
    site.page("war/GuildList", {}, guildList);
    site.page("war/doDeclare", {"target"}, declare);
    site.page("war/WarBattlePlayer", {}, defenders);
    site.page("war/War", {"war_id"}, liveWar);
    site.page("war/WarInfo", {"war_id"}, info);
    site.page("war/getReward", {}, collect);
    site.page("war/doBattle", {}, battle);
}

}  // namespace standin
