/*
 * Binds the server's XML answers to the player's state and answers questions about levels, cubes,
 * battle protection and the four army slots. An update fills the declared nodes first and then
 * works from them: it writes building and research levels into the templates that GameData holds
 * and adds the attack report to the running totals. Countdowns that run out request fresh data,
 * whose answer sets them again. The army queries start from the hero ids in the deploy fields and
 * look the heroes up in GameData.
 */
#include "game/data/Player.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string_view>
#include <utility>

#include "game/control/ToastControl.h"
#include "game/data/BattlePlayer.h"
#include "game/data/GameData.h"
#include "game/data/Hero.h"
#include "game/data/Lookup.h"
#include "game/data/base/BuildBase.h"
#include "game/data/base/ResearchBase.h"
#include "game/display/toast/ReportToast.h"
#include "game/logic/BattleLogic.h"
#include "game/logic/PlayerLogic.h"
#include "platform/base/Strings.h"
#include "platform/loop/Loop.h"
#include "platform/text/WrittenText.h"

namespace gorvane {
namespace {

constexpr int BUILDINGS = 6;
constexpr int RESEARCHES = 12;
// A list reload due this soon is not scheduled; the countdown then stays as it was.
constexpr int IGNORED_LISTUP_SECONDS = 5;

/// The n-th pair of digits, counted from 1; 0 where there is no such pair.
int levelIn(std::string_view levels, int n) {
    // The n-th pair ends at character 2 * n, so "0312" has a pair 2 but no pair 3.
    if (std::ssize(levels) < 2 * n) return 0;
    const std::string_view pair = levels.substr(2 * (n - 1), 2);
    // A pair with anything but digits, such as a sign or a blank, counts as level 0.
    return pair.find_first_not_of("0123456789") == std::string_view::npos ? toInt(pair) : 0;
}

}  // namespace

Player::Player() {
    // These eight reload the whole player; the battle list below has a request of its own.
    for (RemainTimer* countdown : {&ap_update_remain, &bp_update_remain, &build_remain, &research_remain,
                                   &tgold_update_remain, &tmana_update_remain, &arena_next_remain, &arena_end_remain}) {
        countdown->complete.register_(&PlayerLogic::reloadPlayer);
    }
    listup_remain.complete.register_([] { BattleLogic::loadBattleListRe(); });
}

// The base call comes first because it fills `build`, `research` and `report`, which the later
// steps read. A missing element leaves everything as it was, including the time of the last
// update.
void Player::setData(const Xml& element) {
    if (!element) return;
    Bean::setData(element);
    setCountdowns(element);
    initBuild();
    initResearch();
    GameData::updateBuildCurr(element.rows("curr_build", "build_num"));
    GameData::updateBuildNext(element.rows("next_build", "build_num"));
    if (const Xml arena = element.child("arena")) setArenaSeason(arena);
    addReport();
    // Kept in seconds; getOnBattleRemain measures the time passed from here.
    update_time_ = Loop::epochNow() / 1000;
}

void Player::setCountdowns(const Xml& element) {
    ap_update_remain.setCount(element.integer("ap_update_remain"));
    build_remain.setCount(element.integer("build_remain"));
    research_remain.setCount(element.integer("research_remain"));
    bp_update_remain.setCount(element.integer("bp_update_remain"));
    tgold_update_remain.setCount(element.integer("tgold_update_remain"));
    tmana_update_remain.setCount(element.integer("tmana_update_remain"));

    const int listup = element.integer("listup_remain");
    if (listup > IGNORED_LISTUP_SECONDS) listup_remain.setCount(listup);
}

void Player::setArenaSeason(const Xml& arena) {
    arena_on = arena.has("on");
    arena_name = bounded(arena.text("name"), Written::name);
    arena_start_at = arena.real("start_at");
    arena_end_at = arena.real("end_at");
    arena_state = arena.integer("state");
    arena_next = arena.integer("next");
    arena_end_next = arena.integer("arena_end_remain");
    // A countdown is set only when its value was sent, so an answer without it leaves a running
    // one alone.
    if (arena.has("next")) arena_next_remain.setCount(arena_next);
    if (arena.has("arena_end_remain")) arena_end_remain.setCount(arena_end_next);
}

// Reads "attacks;defeats;territory;gold" with mana as an optional fifth part, and ignores anything
// shorter. The values are added, so several reports pile up until chk_and_view_report shows them:
// "2;1;0;500" after "1;1;3;200" makes 3 attacks, 2 defeats, 3 territory and 700 gold.
void Player::addReport() {
    const std::vector<std::string> parts = split(report, ';');
    if (parts.size() < 4) return;
    attacked_cnt += toInt(parts[0]);
    lose_cnt += toInt(parts[1]);
    lost_territory += toInt(parts[2]);
    lost_gold += toInt(parts[3]);
    if (parts.size() > 4) lost_mana += toInt(parts[4]);
}

void Player::setCubeData(const Xml& cubes) {
    if (!cubes) return;
    for (int tier = 1; tier <= CUBE_TIERS; ++tier) setCubeCount(tier, cubes.integer(cat("grade", tier)));
    cube_bonus = cubes.integer("bonus");
    // The three further bonuses come together; without `bonus2` they keep their earlier values.
    if (!cubes.has("bonus2")) return;
    cube_bonus2 = cubes.integer("bonus2");
    cube_bonus3 = cubes.integer("bonus3");
    cube_bonus4 = cubes.integer("bonus4");
}

void Player::setCubeCount(int tier, int count) {
    // Unlike getCubeCount, which answers 0, this throws std::out_of_range for a tier outside 1 to
    // 4.
    cube_counts_.at(tier - 1) = count;
}

void Player::setArenaData(const Xml& answer) {
    const Xml run = answer.child("player_arena");
    arena_state = run.integer("state");
    arena_win = run.integer("win");
    arena_lose = run.integer("lose");
    arena_goal_win = run.integer("goal_win");
    arena_goal_lose = run.integer("goal_lose");
    arena_reward = run.text("curr_reward");
    arena_next_reward = run.text("next_reward");

    // The list is rebuilt from new records, so pointers taken from the earlier list no longer
    // belong to it.
    arena_list.clear();
    for (const Xml& row : run.rows("list", "data")) {
        arena_list.emplace_back(std::make_shared<BattlePlayer>())->setArenaData(row);
    }
}

void Player::setRecom(const Xml& answer) {
    const Xml recom = answer.child("player_recom");
    if (!recom) return;
    cur_recom = recom.integer("recom_cnt");
    // The maximum sits on the answer itself, beside `player_recom` and not inside it.
    max_recom = answer.integer("max_recom");
    is_recom = recom.integer("is_recom") == 1;
    first_cash = recom.text("first_cash");
}

void Player::setEvent(const Xml& answer) {
    const Xml progress = answer.child("event_player");
    if (!progress) return;
    event_coin = progress.integer("coin");
    event_acc_coin = progress.integer("acc_coin");
    event_dungeon = progress.integer("last_dungeon");
}

// It can be const because only the shared templates change. With `build` as "0312", building 1
// gets level 3, building 2 gets 12, and 3 to 6 get 0.
void Player::initBuild() const {
    for (int idx = 1; idx <= BUILDINGS; ++idx) {
        if (const BuildBasePtr building = GameData::getBuild(idx)) building->level = levelIn(build, idx);
    }
}

void Player::initResearch() const {
    for (int unit = 1; unit <= RESEARCHES; ++unit) {
        if (const ResearchBasePtr troop = GameData::getResearch(unit)) troop->level = levelIn(research, unit);
    }
}

int Player::getCubeCount(int tier) const {
    return tier >= 1 && tier <= CUBE_TIERS ? cube_counts_[tier - 1] : 0;
}

int Player::getCubeBonus(int tier) const {
    return nthOf(tier, {cube_bonus, cube_bonus2, cube_bonus3, cube_bonus4});
}

int Player::getOnBattleRemain() const {
    // Tells "no protection was reported" (-1) from "protection has run out since" (0).
    if (on_battle_remain == 0) return -1;
    // The clamp keeps a clock that was set back from lengthening the protection. With 60 reported,
    // 10 seconds later 50 are left, and after 100 seconds 0.
    const int passed = std::max(0, toInt(std::floor(Loop::epochNow() / 1000) - update_time_));
    return std::max(0, on_battle_remain - passed);
}

int Player::getGodBonusLevel() const {
    // Integer division: levels 1 to 9 give 1, level 10 gives 2 and level 25 gives 3.
    return 1 + level / 10;
}

bool Player::hasFirstPurchaseBonus(int product_id) const {
    constexpr int LAST_BONUS_PRODUCT = 6;
    if (product_id < 1 || product_id > LAST_BONUS_PRODUCT) return false;
    // `first_cash` has one digit per product, and products past its end count as not yet bought.
    // With "10", product 1 has no bonus left, while products 2 to 6 still have theirs.
    if (product_id > std::ssize(first_cash)) return true;
    return toInt(first_cash.substr(product_id - 1, 1)) == 0;
}

void Player::chk_and_view_report() {
    // Until then the totals are kept and go on growing, so nothing is lost by calling this early.
    if (tutorialed == 0 || attacked_cnt <= 0) return;
    ToastControl::addToast(makeToast<ReportToast>(attacked_cnt, lose_cnt, lost_territory, lost_gold, lost_mana));
    // Cleared only after the toast has been given the values, so that the next report starts from
    // 0.
    attacked_cnt = lose_cnt = lost_territory = lost_gold = lost_mana = 0;
}

int Player::getDeployIdx(int slot) const {
    return nthOf(slot, {deploy1, deploy2, deploy3, deploy4});
}

HeroPtr Player::getDeployHero(int slot) const {
    const int hero_id = getDeployIdx(slot);
    return hero_id == 0 ? nullptr : GameData::getHero(hero_id);
}

int Player::getModelId(int slot) const {
    // Goes by the hero's own record, not by the `deploy_model` fields; an empty slot gives 0.
    const HeroPtr hero = getDeployHero(slot);
    return hero ? hero->model_id : 0;
}

int Player::getIdxheroId(int hero_id) const {
    for (int slot = 1; slot <= ARMY_SLOTS; ++slot) {
        // Empty slots hold 0, so `hero_id` should be a real id: 0 would match the first empty
        // slot.
        if (getDeployIdx(slot) == hero_id) return slot;
    }
    return 0;
}

int Player::getOrderIdxheroId(int hero_id) const {
    const int slot = getIdxheroId(hero_id);
    return slot == 0 ? 0 : ARMY_SLOTS + 1 - slot;
}

bool Player::chkArmy() const {
    return deploy1 != 0 || deploy2 != 0 || deploy3 != 0 || deploy4 != 0;
}

int Player::getTotalAmount() const {
    int total = 0;
    for (const HeroPtr& hero : deployedHeroes()) {
        // Counted per hero, so two heroes who lead the same unit add its amount twice.
        if (const ResearchBasePtr troop = GameData::getResearch(hero->unit)) total += troop->getAmount();
    }
    return total;
}

void Player::chkDeployUnit() {
    // This is a snapshot. After a change to the army it must be taken again, or chkDeploy answers
    // for the old one.
    deployed_units_.clear();
    for (const HeroPtr& hero : deployedHeroes()) deployed_units_.push_back(hero->unit);
}

bool Player::chkDeploy(int unit) const {
    return std::ranges::find(deployed_units_, unit) != deployed_units_.end();
}

std::vector<HeroPtr> Player::deployedHeroes() const {
    std::vector<HeroPtr> heroes;
    for (int slot = 1; slot <= ARMY_SLOTS; ++slot) {
        // Slots that yield no hero are left out, so a position in the result is not a slot number.
        if (HeroPtr hero = getDeployHero(slot)) heroes.push_back(std::move(hero));
    }
    return heroes;
}

}  // namespace gorvane
