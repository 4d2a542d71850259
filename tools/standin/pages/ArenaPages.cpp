/*
 * Runs an arena whose seasons follow the clock: 900 seconds open, then 120 closed. A run goes from
 * OUTSIDE to FIGHTING by joining, alternates between drawing a list and fighting one of its
 * rivals, and ends in REWARD_WAITING through its limits, surrender or the end of the season.
 * Collecting makes it DONE until a later season. No timer is involved: each handler reaches the
 * state through currentArena, which first catches up with the clock.
 */
#include <cmath>
#include <string>
#include <vector>

#include "standin/battle/Fight.h"
#include "standin/battle/Rivals.h"
#include "standin/pages/Page.h"

namespace standin {
namespace {

constexpr int OPEN_SECONDS = 900;
constexpr int CYCLE_SECONDS = OPEN_SECONDS + 120;
constexpr int GOAL_LOSE = 3;

/// The season, and the player's run in it.
struct Arena {
    static constexpr const char* KEY = "arena";
    // The numbers go out in the answers as state, so keep their order.
    enum State { OUTSIDE, FIGHTING, REWARD_WAITING, DONE };

    int season = 1;
    double opened_at = 0;
    int state = OUTSIDE, win = 0, lose = 0;
    // Tells a run finished in this season from one of an earlier season, which decides when DONE
    // turns back into OUTSIDE.
    int entered_season = 0;
    /// Rival ids.
    std::vector<int> offered;

    STANDIN_SAVED(Arena, season, opened_at, state, win, lose, entered_season, offered)
};

bool isOpen(const Context& ctx, const Arena& arena) {
    return ctx.now < arena.opened_at + OPEN_SECONDS;
}

// Keeps the wins, since the reward is worked out from them when it is collected.
void endRun(Arena& arena) {
    arena.state = Arena::REWARD_WAITING;
    arena.offered.clear();
}

/// Caught up with the clock: a run ends with its season, and its reward keeps.
Arena& currentArena(Context& ctx) {
    Arena& arena = ctx.section<Arena>();
    // This must come before the season moves on. Afterwards the arena could be open again, and a
    // run of the old season would pass for a current one.
    if (!isOpen(ctx, arena) && arena.state == Arena::FIGHTING) endRun(arena);
    // Skips whole cycles only, so that seasons keep their rhythm: opened at 0 and seen at 2500,
    // two cycles of 1020 have passed and the opening moves to 2040. The number rises by one
    // however many cycles went by.
    if (const double cycles = std::floor((ctx.now - arena.opened_at) / CYCLE_SECONDS); cycles >= 1) {
        arena.opened_at += cycles * CYCLE_SECONDS;
        ++arena.season;
    }
    // Allows one run per season. A reward not yet collected is left waiting, and it blocks joining
    // until it is taken.
    if (arena.state == Arena::DONE && arena.entered_season != arena.season) arena.state = Arena::OUTSIDE;
    return arena;
}

Arena& runningArena(Context& ctx) {
    Arena& arena = currentArena(ctx);
    require(arena.state == Arena::FIGHTING, "not_in_arena");
    return arena;
}

int goalWin() {
    // The id of a prize row is a number of wins, and the last row sets the goal. The rows must
    // therefore stand in rising order, and there must be at least one.
    return World::rows("arena_prize").back().id();
}

std::string prizeFor(int wins) {
    // A number of wins without a row gives an empty reward, as happens for the next reward once
    // the goal is reached.
    return World::find("arena_prize", wins).text("reward");
}

void writeRun(Context& ctx) {
    const Arena& arena = currentArena(ctx);
    const Xml out = ctx.answer.add("player_arena", {{"state", arena.state}, {"win", arena.win}, {"lose", arena.lose}});
    out.set({{"goal_win", goalWin()}, {"goal_lose", GOAL_LOSE}});
    out.set({{"curr_reward", shownReward(prizeFor(arena.win))}, {"next_reward", shownReward(prizeFor(arena.win + 1))}});
    for (const int id : arena.offered) {
        // The rival's first hero lends the card its god and image.
        const Row rival = World::get("rival", id), leader = rivalHeroes(rival).front().model();
        // All cards share one list element, made with the first card; with no rivals on offer
        // there is no list at all.
        out.child("list")
            .add("data", {{"image_god", leader.integer("god")}, {"guild_name", guildTagOf(ctx, id)}})
            .copy(rival, {"name", "level"})
            .copy(leader, {"image"});
    }
}

void writeRunAndPlayer(Context& ctx) {
    writeRun(ctx);
    writePlayer(ctx);
}

void join(Context& ctx) {
    Arena& arena = currentArena(ctx);
    // The order of the checks decides which error a player sees when several apply. The last one
    // turns away those already in a run, with a reward waiting or done for this season.
    require(isOpen(ctx, arena), "do_not_have_arena");
    require(ctx.player.level >= World::tunable("ValueLevelArena"), "not_enough_level");
    require(arena.state == Arena::OUTSIDE, "invalid_access");
    arena.state = Arena::FIGHTING;
    arena.entered_season = arena.season;
    arena.win = arena.lose = 0;
    writeRunAndPlayer(ctx);
}

void search(Context& ctx) {
    Arena& arena = runningArena(ctx);
    // Checked before the AP is spent, so asking twice costs nothing. A battle clears the list, so
    // each battle needs a search of its own.
    require(arena.offered.empty(), "already_have_list");
    spend(ctx, Stock::AP, static_cast<int>(World::tunable("AP_ARENA")));
    arena.offered = rivalsNear(ctx, 3);
    writeRunAndPlayer(ctx);
}

void battle(Context& ctx) {
    Arena& arena = runningArena(ctx);
    const int card = ctx.integer("target_idx");
    // Cards count from 1, hence the subtraction when the rival is looked up.
    require(card >= 1 && card <= std::ssize(arena.offered), "invalid_idx");
    // The condition picks the counter and the increment applies to it, so each fight adds exactly
    // one win or one loss.
    ++(fight(ctx, rivalHost(World::get("rival", arena.offered[card - 1]))).won ? arena.win : arena.lose);
    arena.offered.clear();
    if (arena.win >= goalWin() || arena.lose >= GOAL_LOSE) endRun(arena);
    writeRun(ctx);
    finishFight(ctx);
}

void giveUp(Context& ctx) {
    // Giving up does not forfeit the wins so far: the run goes on to its reward like any other.
    endRun(runningArena(ctx));
    writeRunAndPlayer(ctx);
}

void collect(Context& ctx) {
    Arena& arena = currentArena(ctx);
    require(arena.state == Arena::REWARD_WAITING, "no_reward");
    grant(ctx, prizeFor(arena.win));
    // Leaving REWARD_WAITING is what keeps the prize from being paid twice. It is set before
    // writing so that the answer shows it.
    arena.state = Arena::DONE;
    writeRunAndPlayer(ctx);
}

void writeSeason(Context& ctx, Xml player) {
    const Arena& arena = currentArena(ctx);
    const bool open = isOpen(ctx, arena);
    // While closed, this describes the coming season. Opened at 0 and seen at 950, the next one
    // starts at 1020, ends at 1920 and is 70 seconds away. The name below counts one higher for
    // the same reason.
    const double start = arena.opened_at + (open ? 0 : CYCLE_SECONDS), end = start + OPEN_SECONDS;
    const Xml out =
        player.add("arena", {{"name", "Season " + std::to_string(arena.season + !open)}, {"state", arena.state}});
    out.set({{"start_at", static_cast<int64_t>(start)}, {"end_at", static_cast<int64_t>(end)}});
    out.set({{"next", ctx.secondsUntil(start)}, {"arena_end_remain", open ? ctx.secondsUntil(end) : 0}});
    if (open) out.set("on", 1);
}

}  // namespace

void addArenaPages(Site& site) {
    site.on_seed.push_back([](Context& ctx, bool) { ctx.section<Arena>().opened_at = ctx.now; });
    site.on_player.push_back(writeSeason);
    site.on_device_login.push_back([](Context& ctx) { ctx.answer.set("arena_time", "Each season lasts 15 minutes."); });
    site.page("arena/ArenaData", {}, writeRun);
    site.page("arena/doJoin", {}, join);
    site.page("arena/doList", {}, search);
    site.page("arena/doBattle", {"target_idx"}, battle);
    site.page("arena/doGiveup", {}, giveUp);
    site.page("arena/doReward", {}, collect);
}

}  // namespace standin
