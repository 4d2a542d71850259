/*
 * Runs the town: building, research, the mines, settling, deployed heroes and the cube trade.
 * Building and research each have room for one job, held as an id and an end time, where an id of
 * 0 means idle. Starting charges the cost and sets both, cancelling or completing clears the id,
 * and only completing raises the level. Handlers check first, then change the state, and end by
 * writing the player.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "standin/pages/Page.h"

namespace standin {
namespace {

/// The client's countdown may end a tick before the server's.
constexpr double GRACE = 1.5;

// Building ids start at 1 and the levels at index 0. The cost is that of the level after the
// present one.
BuildCost nextBuildCost(const Town& town, int building) {
    return buildCost(building, town.build.at(building - 1) + 1);
}

void startBuilding(Context& ctx) {
    Town& town = ctx.town;
    const Row building = World::find("building", ctx.integer("build_idx"));
    require(bool(building), "invalid_idx");
    // There is a single slot for all buildings, so a second one has to wait until the first is
    // completed or cancelled.
    require(town.build_id == 0, "already_in_build");
    require(town.build.at(building.id() - 1) < building.integer("max_level"), "max_level_build");
    const BuildCost cost = nextBuildCost(town, building.id());
    require(ctx.player.level >= cost.req, "require_player_level");
    spend(ctx, Stock::GOLD, cost.gold);
    spend(ctx, Stock::MANA, cost.mana);
    spend(ctx, Stock::MEDAL, cost.medal);
    town.build_id = building.id();
    // In the tutorial it is done at once: the pointer stays on the button that would stop it.
    town.build_end =
        ctx.now + (ctx.player.tutorialed ? static_cast<int>(cost.time / townFactor(town, CONSTRUCTION)) : 0);
    progress(ctx, "BuildStart");
    writePlayer(ctx);
}

void cancelBuilding(Context& ctx) {
    require(ctx.town.build_id != 0, "not_in_build");
    // The level does not rise before completion, so this gives the same cost that was charged at
    // the start, and half of it is paid back. The exchange frees the slot while passing on the old
    // id.
    const BuildCost cost = nextBuildCost(ctx.town, std::exchange(ctx.town.build_id, 0));
    gain(ctx, Stock::GOLD, cost.gold / 2);
    gain(ctx, Stock::MANA, cost.mana / 2);
    gain(ctx, Stock::MEDAL, cost.medal / 2);
    writePlayer(ctx);
}

/// Raises the level that the work under way was for, once its time is up.
template <size_t N>
void completeWork(Context& ctx, int& work_id, double end, std::array<int, N>& levels, const char* idle,
                  const char* busy, const char* quest_code) {
    require(work_id != 0, idle);
    // With an end of 100, a request at 98.5 is accepted and one at 98.4 is refused.
    require(ctx.now + GRACE >= end, busy);
    // Frees the slot and raises the level in one step: a work_id of 3 raises levels[2] and becomes
    // 0, so a repeated request is refused as idle.
    ++levels.at(std::exchange(work_id, 0) - 1);
    progress(ctx, quest_code);
    writeTownEffect(ctx);
    writePlayer(ctx);
}

void completeBuilding(Context& ctx) {
    Town& town = ctx.town;
    // The id and the levels are passed by reference, because completeWork changes them inside the
    // town.
    completeWork(ctx, town.build_id, town.build_end, town.build, "not_in_build", "already_in_build", "BuildComp");
}

void startResearch(Context& ctx) {
    Town& town = ctx.town;
    const int troop = ctx.integer("research_id");
    require(bool(World::find("troop", troop)), "invalid_unit");
    require(town.research_id == 0, "already_in_research");
    const int level = town.research.at(troop - 1) + 1;
    // A troop cannot be researched past the player's own level: at player level 10, a troop of
    // level 9 may rise to 10, but one of level 10 is refused.
    require(level <= ctx.player.level, "max_level_research");
    spend(ctx, Stock::MANA, researchMana(level));
    town.research_id = troop;
    // A higher factor shortens the work, and fractions of a second are dropped: 600 seconds at a
    // factor of 1.5 take 400.
    town.research_end = ctx.now + static_cast<int>(researchTime(level) / townFactor(town, LAB));
    progress(ctx, "ResearchStart");
    writePlayer(ctx);
}

void cancelResearch(Context& ctx) {
    Town& town = ctx.town;
    require(town.research_id != 0, "not_in_research");
    // Works out the mana of the level under research, one above the present level, and returns
    // half of it.
    gain(ctx, Stock::MANA, researchMana(town.research.at(std::exchange(town.research_id, 0) - 1) + 1) / 2);
    writePlayer(ctx);
}

void completeResearch(Context& ctx) {
    Town& town = ctx.town;
    completeWork(ctx, town.research_id, town.research_end, town.research, "not_in_research", "already_in_research",
                 "ResearchComp");
}

void collectGold(Context& ctx) {
    require(ctx.town.tgold > 0, "not_enough_tgold");
    // Refused before the mine is emptied, so a player whose gold is already at the limit keeps
    // what the mine holds.
    require(ctx.player.gold < maxStock(ctx.town), "max_gold");
    gain(ctx, Stock::GOLD, std::exchange(ctx.town.tgold, 0));
    progress(ctx, "CollectGold");
    writePlayer(ctx);
}

void collectMana(Context& ctx) {
    require(ctx.town.tmana > 0, "not_enough_tmana");
    gain(ctx, Stock::MANA, std::exchange(ctx.town.tmana, 0));
    progress(ctx, "CollectMana");
    writePlayer(ctx);
}

void settle(Context& ctx) {
    spend(ctx, Stock::AP, static_cast<int>(World::tunable("AP_SETTLE")));
    const int territory = ctx.random(5, 15);
    ctx.player.territory += territory;
    ctx.answer.set("territory", territory);
    progress(ctx, "SettleTerritory");
    // The experience grows with the player's level, from 22 at level 1 to 40 at level 10. New
    // quests are written only when gainExp reports true.
    if (gainExp(ctx, 20 + 2 * ctx.player.level)) writeNewQuests(ctx);
    writeTownEffect(ctx);
    writePlayer(ctx);
}

// Slots count from 1 to 4 in requests and in deploy_select, so users of the deploy array must
// subtract 1.
int askedSlot(Context& ctx) {
    const int slot = ctx.integer("idx");
    require(slot >= 1 && slot <= 4, "invalid_idx");
    return slot;
}

/// A hero who stands in another slot changes places with this slot's.
void deploy(Context& ctx) {
    const Hero& hero = ownedFighter(ctx, ctx.integer("hero_id"));
    Player& player = ctx.player;
    int& place = player.deploy[askedSlot(ctx) - 1];
    // With heroes 7 and 8 in slots 1 and 2, sending 8 to slot 1 first writes 7 over 8 in slot 2,
    // and then 8 goes into slot 1. A hero who stood nowhere matches nothing, so the one he
    // replaces leaves the deployment.
    std::ranges::replace(player.deploy, hero.id, int{place});
    place = hero.id;
    // The lent hero is remembered by slot, not by id. Moving him to an empty slot leaves the old
    // one empty, so the loan has to end.
    if (player.deploy_select != 0 && !deployedHero(ctx, player.deploy_select)) player.deploy_select = 0;
    progress(ctx, "Deploy");
    writePlayer(ctx);
}

/// Choosing the lent slot again takes it back.
void setSupport(Context& ctx) {
    const int slot = askedSlot(ctx);
    // An empty slot cannot be lent, and 0 in deploy_select means that none is.
    require(deployedHero(ctx, slot) != nullptr, "need_deploy_unit");
    ctx.player.deploy_select = ctx.player.deploy_select == slot ? 0 : slot;
    writePlayer(ctx);
}

void tradeCubes(Context& ctx) {
    const int grade = ctx.integer("grade");
    // Grade 6 is tested before the range so that it gets its own message instead of invalid_data.
    require(grade != 6, "no_trade_six_grade");
    require(grade >= 3 && grade <= 5, "invalid_data");
    // Grades 3 to 5 become tiers 1 to 3.
    const int tier = grade - 2;
    spendCubes(ctx, tier, static_cast<int>(World::tunable("ValueTradeCubeUse")));
    ctx.player.cubes[tier] += static_cast<int>(World::tunable("ValueTradeCubeGet"));
    writeCubes(ctx, ctx.answer);
    writePlayer(ctx);
}

}  // namespace

void addTownPages(Site& site) {
    site.page("town/doBuild", {"build_idx", "quest"}, startBuilding);
    site.page("town/doBuildCancel", {}, cancelBuilding);
    site.page("town/doBuildComp", {"quest"}, completeBuilding);
    site.page("town/doResearch", {"research_id", "quest"}, startResearch);
    site.page("town/doResearchCancel", {}, cancelResearch);
    site.page("town/doResearchComp", {"quest"}, completeResearch);
    site.page("town/doCollectGold", {"quest"}, collectGold);
    site.page("town/doCollectMana", {"quest"}, collectMana);
    site.page("town/doSettle", {"quest"}, settle);
    site.page("town/doDeploy", {"hero_id", "idx", "quest"}, deploy);
    site.page("town/doSetSupport", {"idx"}, setSupport);
    site.page("town/doTradeCube", {"grade"}, tradeCubes);
}

}  // namespace standin
