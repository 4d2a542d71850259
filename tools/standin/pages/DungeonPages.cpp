/*
 * Runs two ladders of numbered stages, the labyrinth and the running event, computing defenders
 * and rewards from the stage number. A battle looks up the requested stage, takes its AP cost,
 * fights, and on a win pays out and raises the cleared mark. Both ladders share that path and
 * differ in their formula, their cost and the place of the mark: the player for the labyrinth, the
 * saved event section for the event. Event wins also earn coins, which pay for prize draws and, as
 * a running total, decide the rank.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "standin/battle/Contest.h"
#include "standin/battle/Fight.h"
#include "standin/battle/Rivals.h"
#include "standin/pages/Page.h"
#include "standin/social/Armoury.h"

namespace standin {
namespace {

/// The player's progress in the running event.
struct EventProgress {
    static constexpr const char* KEY = "event";

    // Draws spend coin, while acc_coin keeps the full sum earned and serves as the score.
    // last_dungeon is the highest event stage cleared, 0 before the first.
    int coin = 0, acc_coin = 0, last_dungeon = 0;

    STANDIN_SAVED(EventProgress, coin, acc_coin, last_dungeon)
};

/// A <stage> or <event_stage> row with the defenders and rewards that follow from its number.
struct Stage {
    Row row;
    /// The level of a player who would be its match.
    int level;
    int gold, mana, player_exp, hero_exp;

    // Built anew on each call. The second argument runs 3, 1, 2 for stages 1, 2, 3 and then
    // repeats. The listing, the fight and the loot all call this, so a change here moves all three
    // together.
    std::vector<Hero> heroes() const { return heroesOfLevel(level, (row.id() + 1) % 3 + 1, row.id()); }
};

// Integer division gives two neighbouring stages the same level: stages 7 and 8 are both level 4.
// Stage 7 pays 600 gold, 430 mana, 32 player and 100 hero experience.
Stage labyrinthStage(const Row& row) {
    const int n = row.id();
    return {row, (n + 1) / 2, 250 + 50 * n, 150 + 40 * n, 18 + 2 * n, 30 + 10 * n};
}

/// Pays gold and mana by turns, since its card has one cell for either.
Stage eventStage(const Row& row) {
    // Odd stages pay gold and even ones mana: stage 3 is level 9 with 1500 gold, stage 4 is level
    // 12 with 2000 mana.
    const int n = row.id(), pay = 500 * n;
    return {row, 3 * n, n % 2 ? pay : 0, n % 2 ? 0 : pay, 20 + 8 * n, 50 * n};
}

void writeStages(Context& ctx, const char* kind, Stage (*stage_of)(const Row&)) {
    const Xml list = ctx.answer.add("dungeon_model_list");
    for (const Row& row : World::rows(kind)) {
        const Stage stage = stage_of(row);
        const Xml out = list.add("dungeon_model", {{"level", row.id()}, {"gold", stage.gold}, {"mana", stage.mana}});
        out.set({{"player_exp", stage.player_exp}, {"hero_exp", stage.hero_exp}}).copy(row, {"name", "desc", "x", "y"});
        // Defenders are numbered from 1 in the attribute names, so the first fills hero1_image and
        // hero1_grade.
        int slot = 0;
        for (const Hero& hero : stage.heroes()) {
            const std::string place = "hero" + std::to_string(++slot);
            out.set({{place + "_image", hero.model().text("image")}, {place + "_grade", hero.grade()}});
        }
    }
}

// With 4 stages cleared, 1 to 5 can be fought, so old stages may be repeated but none skipped. The
// row is tested before its number is read, because the lookup may find nothing.
Row openStage(Context& ctx, const char* kind, int cleared) {
    const Row row = World::find(kind, ctx.integer("level"));
    require(row && row.id() <= cleared + 1, "invalid_level");
    return row;
}

/// A first clear gives runes at every fifth stage, and sometimes a defender joins the player.
void grantLoot(Context& ctx, const Stage& stage, bool first_clear) {
    // Repeating a fifth stage falls through to the hero branch, as only its first clear gives
    // runes. The chance is rolled last, so a player without room, or still in the tutorial, uses
    // up no roll. The hero's grade limit is that of the last defender, but at most 4.
    if (first_clear && stage.row.id() % 5 == 0) {
        grant(ctx, "$0*10");
    } else if (ctx.player.tutorialed && hasRoomForHeroes(ctx.state) && ctx.chance(0.3)) {
        grant(ctx, "h" + std::to_string(randomHeroModel(ctx, std::min(4, stage.heroes().back().grade()))) + "*1");
    }
}

// The caller's own mark is changed through cleared. The cost is taken before the fight and a
// defeat does not give it back.
bool explore(Context& ctx, const Stage& stage, int& cleared, const char* cost) {
    spend(ctx, Stock::AP, static_cast<int>(World::tunable(cost)));
    if (!fight(ctx, enemyHost(stage.row.text("name"), stage.heroes(), stage.level)).won) return false;
    gain(ctx, Stock::GOLD, stage.gold);
    gain(ctx, Stock::MANA, stage.mana);
    ctx.answer.set({{"gold", stage.gold}, {"mana", stage.mana}});
    // Must come before the mark is raised, or no win would count as a first clear.
    grantLoot(ctx, stage, stage.row.id() > cleared);
    // The maximum keeps a repeat of stage 2 from pulling a mark of 9 back down.
    cleared = std::max(cleared, stage.row.id());
    grantExperience(ctx, stage.player_exp, stage.hero_exp);
    return true;
}

void labyrinthBattle(Context& ctx) {
    int& cleared = ctx.player.dungeon;
    const Stage stage = labyrinthStage(openStage(ctx, "stage", cleared));
    if (explore(ctx, stage, cleared, "ValueApDungeon")) {
        progress(ctx, "TarosWin");
        progress(ctx, "TarosWinOnly");
    }
    finishFight(ctx);
}

Row runningEvent() {
    return World::rows("event").at(0);
}

// Event pages reach their progress through here, so a request naming another event is refused
// before anything is spent. The result refers to the saved section, and changes to it last.
EventProgress& eventProgress(Context& ctx) {
    require(ctx.integer("event_id") == runningEvent().id(), "no_user_event_info");
    return ctx.section<EventProgress>();
}

void writeEventPlayer(Context& ctx) {
    const EventProgress& own = eventProgress(ctx);
    ctx.answer.add("event_player",
                   {{"coin", own.coin}, {"acc_coin", own.acc_coin}, {"last_dungeon", own.last_dungeon}});
}

Scoreboard scoreboard(Context& ctx) {
    // A rival's score follows from its row alone, so only the player's own score moves. Rival 3 at
    // level 20 has 5 * (20 + 21 % 19) = 110.
    return {eventProgress(ctx).acc_coin,
            [](const Row& rival) { return 5 * (rival.integer("level") + rival.id() * 7 % 19); }};
}

void eventInfo(Context& ctx) {
    writeEventPlayer(ctx);
    ctx.answer.set("rank", scoreboard(ctx).ownRank());
}

void eventBattle(Context& ctx) {
    EventProgress& own = eventProgress(ctx);
    const Stage stage = eventStage(openStage(ctx, "event_stage", own.last_dungeon));
    if (explore(ctx, stage, own.last_dungeon, "ValueApEventDungeon")) {
        const int coins = runningEvent().integer("coin_reward");
        own.coin += coins;
        own.acc_coin += coins;
        ctx.answer.set("event_coin", coins);
    }
    // Written after the coins are added, so that the client sees the new balance. A defeat reports
    // the unchanged one.
    writeEventPlayer(ctx);
    finishFight(ctx);
}

void eventDraw(Context& ctx) {
    EventProgress& own = eventProgress(ctx);
    // Only coin is charged; acc_coin stays, so a draw never costs the player rank.
    spendFrom(own.coin, static_cast<int>(World::tunable("ValueEventUseCoin")), "not_enough_ticket");
    drawPrize(ctx, "event_prize");
    writeEventPlayer(ctx);
    writePlayer(ctx);
}

void seed(Context& ctx, bool veteran) {
    if (!veteran) return;
    // Leaves labyrinth stage 35 and event stage 5 as the next ones open.
    ctx.player.dungeon = 34;
    ctx.section<EventProgress>() = {.coin = 85, .acc_coin = 215, .last_dungeon = 4};
}

}  // namespace

void addDungeonPages(Site& site) {
    site.on_seed.push_back(seed);
    site.on_user_login.push_back([](Context& ctx) {
        // Each login reports the same seven days, so the event does not run out.
        ctx.answer.add("event", {{"remain", 7 * 86400}}).copy(runningEvent());
    });
    site.openPage("model/DungeonModelList", {}, [](Context& ctx) { writeStages(ctx, "stage", labyrinthStage); });
    site.openPage("model/DungeonEventModel", {}, [](Context& ctx) { writeStages(ctx, "event_stage", eventStage); });
    site.page("dungeon/doBattle", {"level", "quest"}, labyrinthBattle);
    site.page("event/EventInfo", {"event_id"}, eventInfo);
    site.page("event/RankList", {"page", "event_id"}, [](Context& ctx) { scoreboard(ctx).writePage(ctx); });
    site.page("event/doBattle", {"level", "event_id"}, eventBattle);
    site.page("event/doGacha", {"event_id"}, eventDraw);
}

}  // namespace standin
