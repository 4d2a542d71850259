/*
 * Holds the formulas for prices, caps and levels, and the functions that change stocks, heroes and
 * equipment. Spending ends in spendFrom, which checks before it subtracts, while gain limits what
 * it adds. Levels follow from total experience, so gainExp and gainHeroExp raise the experience
 * first and then let the level catch up. A player's level-up calls grant, which comes back to gain
 * for the stocks.
 */
#include "standin/core/Rules.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <string>
#include <vector>

#include "standin/core/Rewards.h"

namespace standin {
namespace {

constexpr int MAX_PLAYER_LEVEL = 99;
constexpr int MAX_AMOUNT = 2'000'000'000;

struct Purse {
    int Player::*amount;
    const char* shortage;
};

Purse purseOf(Stock stock) {
    // Indexed by the value of Stock, so the rows must keep the order of that enum.
    static constexpr Purse PURSES[] = {{&Player::gold, "not_enough_gold"},   {&Player::mana, "not_enough_mana"},
                                       {&Player::medal, "not_enough_medal"}, {&Player::cash, "not_enough_cash"},
                                       {&Player::ap, "not_enough_ap"},       {&Player::bp, "not_enough_bp"}};
    return PURSES[static_cast<int>(stock)];
}

// Adds `step` for each whole interval and moves `since` on by just those intervals, so the
// remainder counts next time. With interval 60, since 1000 and now 1150, two ticks pass and
// `since` becomes 1120. An amount already above the cap is left as it is.
void grow(int& amount, double& since, int cap, int step, double interval, double now) {
    if (amount < cap && since <= now) {
        const double ticks = std::floor((now - since) / interval);
        // The minimum is taken as a double, before the cast, because a long absence could give
        // more than an int holds.
        amount = static_cast<int>(std::min<double>(cap, amount + ticks * step));
        since += ticks * interval;
    }
    // Time spent at the cap earns nothing later, and a `since` in the future is pulled back to
    // now.
    if (amount >= cap || since > now) since = now;
}

template <class Owned>
Owned& byId(std::list<Owned>& list, int id, const char* missing) {
    const auto found = std::ranges::find(list, id, &Owned::id);
    require(found != list.end(), missing);
    return *found;
}

// Growth runs in bands, each truncated separately, with a bonus at each break. If the breaks were
// 60 and 70, a grade 3 hero at level 65 with base 100 and growth 2 would have 100 + 59 * 2 = 218,
// then 30 + 5 * 2 more: 258. Enhancement multiplies the sum, bonuses included.
int heroStat(const Hero& hero, const std::string& stat) {
    const Row model = hero.model();
    const int second = static_cast<int>(World::tunable("ValueMaxHeroLevel60"));
    const int third = static_cast<int>(World::tunable("ValueMaxHeroLevel70"));
    const double growth = model.real(("diff_" + stat).c_str());
    const int bonus = model.integer("grade") * BAND_BONUS;
    int value = static_cast<int>(model.integer(("base_" + stat).c_str()) + (std::min(hero.level, second) - 1) * growth);
    if (hero.level >= second) value += bonus + static_cast<int>((std::min(hero.level, third) - second) * growth);
    if (hero.level >= third) value += bonus + static_cast<int>((hero.level - third) * growth);
    if (hero.level >= World::tunable("MaxHeroLevel")) value += bonus;
    return static_cast<int>(value * (1 + World::tunable("ValueHeroEnhan") * hero.enhance));
}

}  // namespace

void spend(Context& ctx, Stock stock, int amount) {
    spendFrom(ctx.player.*purseOf(stock).amount, amount, purseOf(stock).shortage);
}

void gain(Context& ctx, Stock stock, int amount) {
    int& owned = ctx.player.*purseOf(stock).amount;
    // Limits the addition before making it, so the sum cannot overflow: 1,999,999,900 plus 500
    // ends at 2,000,000,000.
    owned += std::min(amount, MAX_AMOUNT - owned);
}

void spendFrom(int& owned, int amount, const char* shortage) {
    // Subtracting a negative amount would credit the player.
    require(amount >= 0, "invalid_data");
    require(owned >= amount, shortage);
    owned -= amount;
}

void spendCubes(Context& ctx, int tier, int amount) {
    require(tier >= 1 && tier <= 4, "invalid_data");
    spendFrom(ctx.player.cubes[tier - 1], amount, "not_enough_cube");
}

int& itemAmount(Context& ctx, int item_id) {
    // Looking up an item that the player lacks creates an entry of 0, so even a read can add to
    // `items`.
    return ctx.state.items[std::to_string(item_id)];
}

void spendItem(Context& ctx, int item_id, int amount) {
    spendFrom(itemAmount(ctx, item_id), amount, "not_enough_item");
}

void recover(Context& ctx) {
    Player& player = ctx.player;
    Town& town = ctx.town;
    grow(player.ap, player.ap_at, maxAp(player), 1, World::tunable("TimeApUp"), ctx.now);
    grow(player.bp, player.bp_at, maxBp(player), 1, World::tunable("TimeBpUp"), ctx.now);
    grow(town.tgold, town.tgold_at, maxMine(town), mineYield(town), World::tunable("TimeTgoldUp"), ctx.now);
    grow(town.tmana, town.tmana_at, maxMine(town), mineYield(town), World::tunable("TimeTmanaUp"), ctx.now);
}

int maxAp(const Player& player) {
    return 29 + player.level;
}

int maxBp(const Player&) {
    return 10;
}

int playerExpAt(int level) {
    // Level 1 begins at 0, level 2 at 40, level 3 at 120.
    return 20 * level * (level - 1);
}

bool gainExp(Context& ctx, int exp) {
    Player& player = ctx.player;
    const int old_level = player.level, old_ap = player.ap;
    // Stops one point short of level 100, at 197,999, which makes the loop below end at level 99.
    player.exp = std::min(player.exp + exp, playerExpAt(MAX_PLAYER_LEVEL + 1) - 1);
    while (player.exp >= playerExpAt(player.level + 1)) ++player.level;
    if (player.level == old_level) return false;

    // Refills without cutting points that already exceed the cap; `diff_ap` is then 0.
    player.ap = std::max(player.ap, maxAp(player));
    player.bp = std::max(player.bp, maxBp(player));
    const Xml levelup = ctx.answer.add(
        "levelup", {{"level", player.level}, {"diff_ap", player.ap - old_ap}, {"max_ap", maxAp(player)}});
    // A jump over several levels is rewarded once, by the level reached: level 5 gives 1000 gold
    // and 5 runes.
    grant(ctx, "g0*" + std::to_string(200 * player.level) + " $0*5", levelup);
    return true;
}

int playerRank(const Player& player) {
    const auto ahead = [&](const Row& rival) { return rival.integer("territory") > player.territory; };
    // Only rivals with strictly more territory count, so the player wins ties.
    return 1 + static_cast<int>(std::ranges::count_if(World::rows("rival"), ahead));
}

double buildEffect(int building, int level) {
    return World::get("building", building).real("effect") * level;
}

double townFactor(const Town& town, Building building) {
    return 1 + buildEffect(building, town.build[building - 1]);
}

int maxStock(const Town& town) {
    // Rounds instead of truncating, as a floating-point product can land just below the whole
    // number.
    return static_cast<int>(std::lround(200'000 * townFactor(town, STOREHOUSE)));
}

int maxMine(const Town& town) {
    // Sixty ticks fill an empty mine, whatever its level: 100 a tick makes a cap of 6000.
    return 60 * mineYield(town);
}

int mineYield(const Town& town) {
    return static_cast<int>(std::lround(100 * townFactor(town, PRODUCTION)));
}

int researchMana(int level) {
    return 50 * level * level;
}

int researchTime(int level) {
    return 10 * level;
}

int troopsAtLevel(int level) {
    return 80 + 20 * level;
}

int troopAmount(const State& state, int unit) {
    const Row troop = World::get("troop", unit);
    if (troop.integer("class_type") == 5) return troopsAtLevel(state.player.level);
    // The division is whole: lab level 25 adds 1 + 2 = 3 levels. With research level 4 that makes
    // 7, or 220 troops.
    const int bonus = troop.integer("god_type") == state.player.god ? 1 + state.town.build[LAB - 1] / 10 : 0;
    return troopsAtLevel(state.town.research.at(unit - 1) + bonus);
}

int maxHeroes(const State& state) {
    return 50 + 10 * state.player.hero_cnt;
}

int maxEquips(const State&) {
    return 80;
}

double enhanceRate(const State&) {
    return 0.8;
}

int battleRefreshCost(const State& state) {
    return 50 + 10 * state.player.level;
}

Hero makeHero(int model_id, int level) {
    Hero hero{.model_id = model_id, .level = level};
    // Experience must match the level, or gainHeroExp would count up from too low a total.
    hero.exp = heroExpAt(hero.grade(), level);
    return hero;
}

Hero& addHero(Context& ctx, int model_id, int level) {
    Hero& hero = ctx.state.heroes.emplace_back(makeHero(model_id, level));
    hero.id = ctx.nextId();
    return hero;
}

Hero& ownedHero(Context& ctx, int id) {
    return byId(ctx.state.heroes, id, "invalid_hero");
}

Hero& ownedFighter(Context& ctx, int id) {
    Hero& hero = ownedHero(ctx, id);
    require(!hero.model().has("type"), "invalid_hero");
    return hero;
}

Hero* deployedHero(Context& ctx, int slot) {
    // An empty slot holds 0 and yields null when no hero has that id; a slot outside 1 to 4
    // throws.
    const auto found = std::ranges::find(ctx.state.heroes, ctx.player.deploy.at(slot - 1), &Hero::id);
    return found == ctx.state.heroes.end() ? nullptr : &*found;
}

void removeHero(Context& ctx, int id) {
    std::erase_if(ctx.state.equips, [&](const Equip& equip) { return equip.hero_id == id; });
    std::erase_if(ctx.state.heroes, [&](const Hero& hero) { return hero.id == id; });
    // Empties the army slot too, so that `deploy` keeps no id of a removed hero.
    std::ranges::replace(ctx.player.deploy, id, 0);
}

std::vector<int> fighterModels(int grade, int god) {
    std::vector<int> ids;
    for (const Row& row : World::rows("hero")) {
        if (!row.has("type") && row.integer("grade") == grade && (god == 0 || row.integer("god") == god)) {
            ids.push_back(row.id());
        }
    }
    return ids;
}

int randomHeroModel(Context& ctx, int grade, int god) {
    return ctx.pick(fighterModels(grade, god));
}

int heroMaxLevel(const Hero& hero) {
    // Material heroes stay at level 1.
    return hero.model().has("type") ? 1 : World::get("grade", hero.grade()).integer("max_level");
}

int heroExpAt(int grade, int level) {
    return 5 * (grade + 1) * level * (level - 1);
}

void gainHeroExp(Hero& hero, int exp) {
    const int grade = hero.grade();
    // Experience stops exactly where the top level begins, so the loop below cannot pass that
    // level.
    hero.exp = std::min(hero.exp + exp, heroExpAt(grade, heroMaxLevel(hero)));
    while (hero.exp >= heroExpAt(grade, hero.level + 1)) ++hero.level;
}

int heroAtk(const Hero& hero) {
    return heroStat(hero, "atk");
}

int heroDef(const Hero& hero) {
    return heroStat(hero, "def");
}

int materialExp(const Hero& hero) {
    const Row model = hero.model();
    // A grade 3 hero with 400 experience and no fixed value gives 900 + 200 = 1100.
    return model.has("material_exp") ? model.integer("material_exp") : 100 * hero.grade() * hero.grade() + hero.exp / 2;
}

int materialCost(const Hero& hero) {
    return 100 * hero.grade();
}

int sellValue(const Hero& hero) {
    return 100 * hero.grade() * hero.grade() + 10 * hero.level;
}

int mixCost(const Hero& hero) {
    return 1000 * hero.grade();
}

double mixChance(const Hero& hero) {
    return World::get("grade", hero.grade()).real("mix_prob");
}

int evolveCubes(const Hero& hero) {
    return World::get("grade", hero.grade()).integer("evolve_cubes");
}

Equip& addEquip(Context& ctx, int model_id, int level) {
    Equip& equip = ctx.state.equips.emplace_back();
    equip.id = ctx.nextId();
    equip.model_id = model_id;
    equip.level = level;
    // The effect is copied into the piece, so each piece saves its own.
    equip.effect = equip.model().text("effect");
    return equip;
}

Equip& ownedEquip(Context& ctx, int id) {
    return byId(ctx.state.equips, id, "invalid_equip");
}

void removeEquip(Context& ctx, int id) {
    // Heroes refer to equipment by id, so a worn piece's slot must return to 0 as well.
    for (Hero& hero : ctx.state.heroes) std::ranges::replace(hero.equip, id, 0);
    std::erase_if(ctx.state.equips, [&](const Equip& equip) { return equip.id == id; });
}

int sellPrice(const Equip& equip) {
    // Grade 3 at level 4 sells for 3 * (200 + 200) = 1200.
    return equip.grade() * (200 + 50 * equip.level);
}

int enhanceCost(const Equip& equip) {
    return 100 * equip.grade() * equip.level;
}

}  // namespace standin
