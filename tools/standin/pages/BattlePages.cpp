/*
 * Offers opponents and settles the fights against them: computer players, rivals, and rivals who
 * attacked first. The list is drawn by drawTargets, kept in the Targets section until it expires,
 * and written by writeTargets. Each fight passes through invade, which takes the cost, fights and
 * pays out; its callers check the target beforehand and write the list and the end of the fight
 * afterwards. Attacks on the player are not timed but caught up with on each request.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "standin/battle/Fight.h"
#include "standin/battle/Raid.h"
#include "standin/battle/Rivals.h"
#include "standin/battle/Targets.h"
#include "standin/pages/Page.h"
#include "standin/social/Guilds.h"

namespace standin {
namespace {

constexpr int LIST_SECONDS = 600;
constexpr int SHIELD_SECONDS = 180;
constexpr int ATTACK_SECONDS = 1200;
constexpr int GRUDGE_SECONDS = 3600;
constexpr int OWN_SHIELD_SECONDS = 60;
constexpr int PLAIN_TARGET = 3;
constexpr int GIGANTES_ID = 38;
constexpr int RAID_TARGET_ID = 1000;

// Replaces the whole offer and restarts its clock, so the deadline always belongs to the list now
// stored.
void drawTargets(Context& ctx) {
    Targets& targets = ctx.section<Targets>();
    targets.npc = ctx.pick(World::rows("npc")).id();
    targets.rivals = rivalsNear(ctx, 5);
    targets.listed_until = ctx.now + LIST_SECONDS;
}

void addGrudge(Context& ctx, int rival_id, int type, double until) {
    auto& grudges = ctx.section<Targets>().grudges;
    // New grudges go to the front, so the latest comes first. The id is what a later counter or
    // revenge must name.
    grudges.insert(grudges.begin(), {ctx.nextId(), rival_id, type, until});
}

void sufferAttacks(Context& ctx) {
    Targets& targets = ctx.section<Targets>();
    // At most one attack is made per request, however long the player was away, and the next is
    // counted from now.
    if (ctx.now >= targets.attacked_at) {
        // Before the tutorial is done the clock still restarts, but nobody attacks.
        if (ctx.player.tutorialed) {
            const int type = ctx.random(Grudge::COUNTER, Grudge::REVENGE);
            addGrudge(ctx, rivalsNear(ctx, 1).front(), type, ctx.now + GRUDGE_SECONDS);
            // The protection runs from when the attack was due, not from when it is noticed. Due
            // at 1000 and seen at 1100, it ended at 1060 and protects no more.
            if (type == Grudge::REVENGE) targets.protected_until = targets.attacked_at + OWN_SHIELD_SECONDS;
        }
        targets.attacked_at = ctx.now + ATTACK_SECONDS;
    }
    std::erase_if(targets.grudges, [&](const Grudge& grudge) { return grudge.until <= ctx.now; });
}

int npcLevel(const Context& ctx) {
    // Three quarters of the player's level, rounded down but at least 1: level 10 gives 7 and
    // level 1 gives 1.
    return std::max(1, ctx.player.level * 3 / 4);
}

// Both the list and the fight take the lineup from here, so a change affects what is shown as well
// as what is fought.
std::vector<Hero> npcHeroes(const Context& ctx, const Row& npc) {
    return heroesOfLevel(npcLevel(ctx), npc.integer("god"), npc.id());
}

Xml writeNpc(Xml list, int id, const std::string& name, int level, int god) {
    return list.add("battle_player", {{"id", id}, {"name", name}, {"level", level}, {"god", god}})
        .set({{"is_npc", 1}, {"type", PLAIN_TARGET}});
}

/// The computer opponent stands first, where the tutorial points.
void writeTargets(Context& ctx) {
    const Targets& targets = ctx.section<Targets>();
    const Xml list = ctx.answer.add("battle_player_list");
    const Row npc = World::get("npc", targets.npc);
    writeLineup(writeNpc(list, npc.id(), npc.text("name"), npcLevel(ctx), npc.integer("god")), npcHeroes(ctx, npc))
        .set({{"territory", 40 * npcLevel(ctx)}, {"rank", playerRank(ctx.player) + 1}});
    writeNpc(list, GIGANTES_ID, "Gigantes", ctx.player.level, 3);
    // A copy, so that giving a place to the boss below does not remove a rival from the stored
    // list.
    std::vector<int> rivals = targets.rivals;
    if (bossIsUp(ctx) && !rivals.empty()) {
        const std::vector<Hero> heroes = currentRaid(ctx).heroes();
        const Row boss = heroes.front().model();
        writeLineup(writeNpc(list, RAID_TARGET_ID, boss.text("name"), 99, boss.integer("god")), heroes);
        // The boss takes the place of the last rival, which keeps the list at the same length.
        rivals.pop_back();
    }
    for (const int id : rivals) writeTarget(ctx, list, id, PLAIN_TARGET);
}

void battleList(Context& ctx) {
    // The list survives from visit to visit until its time is up or the request carries a flag.
    if (ctx.has("flag") || ctx.now >= ctx.section<Targets>().listed_until) drawTargets(ctx);
    writeTargets(ctx);
    writePlayer(ctx);
}

void refreshList(Context& ctx) {
    spend(ctx, Stock::GOLD, battleRefreshCost(ctx.state));
    drawTargets(ctx);
    writeTargets(ctx);
    writePlayer(ctx);
}

void revengeList(Context& ctx) {
    // The page number is stored first because writeGrudges receives nothing but the context.
    ctx.section<Targets>().page = ctx.integer("page");
    writeGrudges(ctx);
    writePlayer(ctx);
}

/// Fights for territory and spoils, and says whether the player won.
bool invade(Context& ctx, const Host& enemy, int level) {
    spend(ctx, Stock::BP, static_cast<int>(World::tunable("BpPvp")));
    std::optional<Hero> supporter;
    // A value of 0 means that the player fights alone.
    if (const int mate = ctx.integer("aid_player")) supporter = borrowSupporter(ctx, mate);
    // Attacking gives up the player's own protection, whatever the outcome.
    ctx.section<Targets>().protected_until = 0;

    Player& player = ctx.player;
    const bool won = fight(ctx, enemy, supporter).won;
    // At level 10, beating level 15 brings 30; beating level 2 would bring 4 and is raised to 5;
    // beating level 25 would bring 50 and is cut to 40. A defeat takes 8, or what is left if that
    // is less, so territory never falls below 0.
    const int territory = won ? std::clamp(20 + 2 * (level - player.level), 5, 40) : -std::min(8, player.territory);
    player.territory += territory;
    ++(won ? player.win : player.lose);
    ctx.answer.set("new_territory", territory);
    // A win over level 10 grants g0*1200 m0*800 H0*8, as whole division makes 10 / 3 into 3. A
    // defeat grants an empty list.
    grant(ctx, won ? "g0*" + std::to_string(300 + 90 * level) + " m0*" + std::to_string(200 + 60 * level) + " H0*" +
                         std::to_string(5 + level / 3)
                   : "");
    progress(ctx, "Battle");
    if (won) progress(ctx, "BattleWin");
    if (won && supporter) progress(ctx, "SupportWin");
    // Beating level 10 passes 32 and 80; a defeat passes 4 and 5 whatever the level. This comes
    // after the territory is worked out, which compares levels as they were before the fight.
    grantExperience(ctx, won ? 12 + 2 * level : 4, won ? 20 + 6 * level : 5);
    return won;
}

void invadeRival(Context& ctx, int id) {
    const Row rival = World::get("rival", id);
    // Only a win shields the rival. Until the shield runs out, battle and revenge refuse that
    // target.
    if (invade(ctx, rivalHost(rival), rival.integer("level"))) shield(ctx, id, SHIELD_SECONDS);
    writeTargets(ctx);
    finishFight(ctx);
}

void battle(Context& ctx) {
    const int id = ctx.integer("target");
    require(id != ctx.player.id, "cannot_attack_self");
    require(bool(World::find("rival", id)), "not_exist_target");
    require(shieldOf(ctx, id) == 0, "no_atk_protected");
    invadeRival(ctx, id);
}

void settleGrudge(Context& ctx, Grudge::Type type, int grudge_id, const char* quest_code) {
    Targets& targets = ctx.section<Targets>();
    const int id = ctx.integer("target");
    // Id, rival and type must all match, so a grudge can't be used against another rival or
    // through the other page.
    const auto answered = [&](const Grudge& it) { return it.id == grudge_id && it.rival == id && it.type == type; };
    // Finds and removes the grudge in one step: nothing removed means that there was none. It is
    // used up whether the fight is won or lost.
    require(std::erase_if(targets.grudges, answered) > 0, "not_exist_target");
    // A counterattack goes through a shield; revenge does not.
    require(type == Grudge::COUNTER || shieldOf(ctx, id) == 0, "no_atk_protected");
    targets.page = ctx.integer("page");
    progress(ctx, quest_code);
    invadeRival(ctx, id);
}

void counter(Context& ctx) {
    settleGrudge(ctx, Grudge::COUNTER, ctx.integer("counter_id"), "Counter");
}

void revenge(Context& ctx) {
    settleGrudge(ctx, Grudge::REVENGE, ctx.integer("revenge_id"), "Revenge");
}

void npcBattle(Context& ctx) {
    const Row npc = World::find("npc", ctx.integer("target"));
    require(bool(npc), "not_exist_target");
    // Read once before the fight, so the lineup's host and the gains use the same level even if
    // the player gains one.
    const int level = npcLevel(ctx);
    if (invade(ctx, enemyHost(npc.text("name"), npcHeroes(ctx, npc), level), level)) {
        // A beaten opponent makes way for a new draw, while after a defeat the same one stays.
        ctx.section<Targets>().npc = ctx.pick(World::rows("npc")).id();
    }
    writeTargets(ctx);
    finishFight(ctx);
}

/// The player's own protection, and when the targets are drawn anew.
void writeBattleClocks(Context& ctx, Xml player) {
    const Targets& targets = ctx.section<Targets>();
    player.set("on_battle_remain", ctx.secondsUntil(targets.protected_until));
    // The countdown is held back until the tutorial is done.
    if (ctx.player.tutorialed) player.set("listup_remain", ctx.secondsUntil(targets.listed_until));
}

void seed(Context& ctx, bool veteran) {
    Targets& targets = ctx.section<Targets>();
    // The first attack is a full interval away for both kinds of account.
    targets.attacked_at = ctx.now + ATTACK_SECONDS;
    if (!veteran) return;
    drawTargets(ctx);
    int count = 0;
    for (const int id : rivalsNear(ctx, 9)) {
        ++count;
        // Odd counts are counters and even ones revenges. They expire 400 seconds apart, from 400
        // to 3600, and as each goes to the front, the longest lasting stands first.
        addGrudge(ctx, id, count % 2 ? Grudge::COUNTER : Grudge::REVENGE, ctx.now + count * GRUDGE_SECONDS / 9);
    }
    // Shields the fourth rival of the list just drawn, so the draw must have given at least four.
    shield(ctx, targets.rivals.at(3), SHIELD_SECONDS);
}

}  // namespace

void addBattlePages(Site& site) {
    site.on_seed.push_back(seed);
    site.on_request.push_back(sufferAttacks);
    site.on_player.push_back(writeBattleClocks);
    site.on_device_login.push_back([](Context& ctx) {
        ctx.answer.set("battle_notice", "Zeus beats Poseidon, Poseidon beats Hades, and Hades beats Zeus.");
    });
    site.page("battle/BattleList", {"flag"}, battleList);
    site.page("battle/doRefreshList", {"ap"}, refreshList);
    site.page("battle/RevengeList", {"page"}, revengeList);
    site.page("battle/doBattle", {"target", "aid_player", "quest"}, battle);
    site.page("battle/doCounter", {"target", "counter_id", "aid_player", "page", "quest"}, counter);
    site.page("battle/doRevenge", {"target", "revenge_id", "aid_player", "page", "quest"}, revenge);
    site.page("battle/doNpcBattle", {"target", "quest"}, npcBattle);
}

}  // namespace standin
