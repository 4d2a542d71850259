/*
 * Runs a raid in which the player and the rivals score hits on a boss. `battle` costs raid points,
 * turns the damage into a hit and coins, and starts a rest; `buyPoints` refills the points, and
 * `draw` spends coins on a prize. The remaining pages report the raid, its boss and the ranks. The
 * handlers share the `Raid` from `currentRaid`, and those that change it do so before
 * `writeRaider` reports it.
 */
#include <algorithm>
#include <ranges>
#include <string>
#include <vector>

#include "standin/battle/Contest.h"
#include "standin/battle/Fight.h"
#include "standin/battle/Raid.h"
#include "standin/battle/Rivals.h"
#include "standin/pages/Page.h"
#include "standin/social/Store.h"

namespace standin {
namespace {

constexpr int RP_MEDAL_COST = 100;
constexpr int RP_ITEM = 15;
constexpr int REST_SECONDS = 45;
constexpr int BOSS_TROOPS = 1200;
constexpr int ESCORT_LEVEL = 20;
constexpr int LOG_LINES = 4;

// Made anew at each use, as the player's points are copied into it while a rival's are looked up
// through the lambda.
Scoreboard scoreboard(Context& ctx) {
    const Raid& raid = currentRaid(ctx);
    return {raid.pointsOf(ctx.player.id), [&](const Row& rival) { return raid.pointsOf(rival.id()); }};
}

void writeRaider(Context& ctx) {
    const Raid& raid = currentRaid(ctx);
    ctx.answer.add("raid_player", {{"rp", raid.rp}, {"max_rp", Raid::MAX_RP}, {"rp_medal_cost", RP_MEDAL_COST}})
        .set({{"coin", raid.coin}, {"point", raid.pointsOf(ctx.player.id)}, {"rank", scoreboard(ctx).ownRank()}})
        .set("delayup_remain", ctx.secondsUntil(raid.rest_until));
}

void info(Context& ctx) {
    // Before the tutorial is done, the answer stays without a raid.
    if (!ctx.player.tutorialed) return;
    const Raid& raid = currentRaid(ctx);
    const RaidPhase phase = raidPhase(ctx);
    const Xml out = ctx.answer.add("raid", {{"id", raid.seq}, {"seq", raid.seq}});
    out.add("event", {{"type", phase.type}, {"hp", raid.hp()}, {"max_hp", raid.boss().integer("hp")}})
        .copy(raid.boss(), {"title", "notice"});
    // `phase.end` is an offset from the raid's start, so adding `began_at` gives the moment of the
    // change.
    out.add("next", {{"type", phase.next}, {"remain", ctx.secondsUntil(raid.began_at + phase.end)}});
    const Xml log = out.add("log_list");
    // Hits are appended as they come, so reading from the back shows the newest first: of six
    // hits, the last four.
    for (const RaidHit& hit : raid.hits | std::views::reverse | std::views::take(LOG_LINES)) {
        const std::string name = hit.by == ctx.player.id ? ctx.player.name : World::get("rival", hit.by).text("name");
        log.add("log", {{"name", name}, {"point", hit.point}, {"time", static_cast<int64_t>(hit.time)}});
    }
    scoreboard(ctx).writeRanks(ctx, out, 1, 3);
}

void bossInfo(Context& ctx) {
    const Xml list = ctx.answer.add("npc_list");
    int slot = 0;
    for (const Hero& hero : currentRaid(ctx).heroes()) {
        list.add("npc", {{"idx", ++slot}, {"model_id", hero.model_id}, {"level", hero.level}});
    }
}

Host bossHost(const Raid& raid) {
    const std::vector<Hero> heroes = raid.heroes();
    Host host = enemyHost(heroes.front().model().text("name"), heroes, ESCORT_LEVEL);
    host.companies.front().army.troops = BOSS_TROOPS;
    // The boss enters with no more troops than the raid has health left: 1500 troops against `hp`
    // 400 become 400, against 9000 they stay 1500. This has to follow the line above, which
    // changes the total.
    host.reduceTo(std::min(host.troops(), raid.hp()));
    return host;
}

void battle(Context& ctx) {
    require(bossIsUp(ctx), "no_raid");
    Raid& raid = currentRaid(ctx);
    // Paid before the fight, so a player short of points is refused before there is a result to
    // record.
    spendFrom(raid.rp, static_cast<int>(World::tunable("RpRaid")), "not_enough_bp");
    const Outcome outcome = fight(ctx, bossHost(raid));
    // Integer division, so a coin comes with each full 200 damage on top of the 2: damage 950
    // gives 6.
    const int coins = 2 + outcome.damage / 200;
    raid.hits.push_back({ctx.player.id, outcome.damage, ctx.now});
    raid.coin += coins;
    raid.rest_until = ctx.now + REST_SECONDS;
    ctx.answer.add("raid",
                   {{"damage", outcome.damage}, {"total_damage", raid.pointsOf(ctx.player.id)}, {"coin", coins}});
    writeRaider(ctx);
    finishFight(ctx);
}

void buyPoints(Context& ctx) {
    const int type = ctx.integer("type");
    require(type == 1 || type == 2, "invalid_type");
    Raid& raid = currentRaid(ctx);
    // The points are filled to the maximum whatever is left, so a full stock is refused rather
    // than charged for nothing.
    require(raid.rp < Raid::MAX_RP, "no_more_buy");
    if (type == 1) spend(ctx, Stock::MEDAL, RP_MEDAL_COST);
    if (type == 2) spend(ctx, Stock::CASH, itemCost(RP_ITEM));
    raid.rp = Raid::MAX_RP;
    writeRaider(ctx);
    writePlayer(ctx);
}

void draw(Context& ctx) {
    Raid& raid = currentRaid(ctx);
    spendFrom(raid.coin, static_cast<int>(World::tunable("ValueRaidUseCoin")), "not_enough_raid_coin");
    drawPrize(ctx, "raid_prize");
    writeRaider(ctx);
    writePlayer(ctx);
}

void seed(Context& ctx, bool veteran) {
    Raid& raid = ctx.section<Raid>();
    // The raid's clock starts 60 seconds before the seeding.
    raid.began_at = raid.struck_at = ctx.now - 60;
    raid.coin = veteran ? 120 : 0;
}

}  // namespace

void addRaidPages(Site& site) {
    site.on_seed.push_back(seed);
    site.page("raid/RaidInfo", {}, info);
    site.page("raid/RaidPlayerData", {}, writeRaider);
    site.page("raid/RaidBossInfo", {}, bossInfo);
    site.page("raid/RankList", {"page"}, [](Context& ctx) { scoreboard(ctx).writePage(ctx); });
    site.page("raid/doBattle", {}, battle);
    site.page("raid/doBuyRp", {"type"}, buyPoints);
    site.page("raid/doGacha", {}, draw);
}

}  // namespace standin
