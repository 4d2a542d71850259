#pragma once

#include <vector>

#include "standin/core/Context.h"

/// The arithmetic of the game that more than one page group needs.
namespace standin {

// Stocks. Gains may pass the caps, which only stop mines and recovery.

enum class Stock { GOLD, MANA, MEDAL, CASH, AP, BP };

/// Refuses with the stock's "not_enough_" code when there is too little.
void spend(Context& ctx, Stock stock, int amount);
void gain(Context& ctx, Stock stock, int amount);
void spendCubes(Context& ctx, int tier, int amount);
/// Takes an amount from any count that the player owns, refusing with `shortage` when there is too little.
void spendFrom(int& owned, int amount, const char* shortage);
/// The owned amount of a shop item, to read or change.
int& itemAmount(Context& ctx, int item_id);
void spendItem(Context& ctx, int item_id, int amount = 1);
/// Lets action points, battle points and the mines catch up with the clock.
void recover(Context& ctx);

// The player.

int maxAp(const Player& player);
int maxBp(const Player& player);
/// The total experience at which a player level begins.
int playerExpAt(int level);
/// On a new level: refills the points, adds `levelup` with its reward to the answer, and returns true.
bool gainExp(Context& ctx, int exp);
int playerRank(const Player& player);

// The town.

enum Building { CONSTRUCTION = 1, PRODUCTION, STOREHOUSE, HALL, LAB, FORTRESS };

/// The share that a building adds at a level: 0.15 is 15%.
double buildEffect(int building, int level);
/// 1 + the effect of the building as it stands.
double townFactor(const Town& town, Building building);
/// The storehouse's cap, for gold and for mana.
int maxStock(const Town& town);
/// What a mine holds, and what it yields in one tick.
int maxMine(const Town& town);
int mineYield(const Town& town);
/// What researching a level costs, and its seconds before the lab's speed.
int researchMana(int level);
int researchTime(int level);
/// The troops of an army at a research level.
int troopsAtLevel(int level);
/// Troops in the player's army of that troop id, with the patron's bonus.
int troopAmount(const State& state, int unit);
int maxHeroes(const State& state);
int maxEquips(const State& state);
double enhanceRate(const State& state);
int battleRefreshCost(const State& state);

// Heroes.

/// Attack and defence, for each grade, that a hero gains at each band break and at the cap.
constexpr int BAND_BONUS = 10;
constexpr int MAX_ENHANCE = 5;
/// The percent that a failed fusion or evolution adds to the next try.
constexpr int FAILURE_BONUS = 10;

/// A hero that nobody owns, as rivals field them.
Hero makeHero(int model_id, int level = 1);
Hero& addHero(Context& ctx, int model_id, int level = 1);
/// Refuses with "invalid_hero" when the player has no such hero.
Hero& ownedHero(Context& ctx, int id);
/// The same, and refuses a material hero, which cannot fight, in the same way.
Hero& ownedFighter(Context& ctx, int id);
/// The hero in army slot 1 to 4, or null.
Hero* deployedHero(Context& ctx, int slot);
/// Takes the equipment it wears along.
void removeHero(Context& ctx, int id);
/// The models of the fighters (no material) of a grade, in the world's order; of any god when `god` is 0.
std::vector<int> fighterModels(int grade, int god = 0);
/// One of them at random.
int randomHeroModel(Context& ctx, int grade, int god = 0);
int heroMaxLevel(const Hero& hero);
/// The total experience at which a hero level begins.
int heroExpAt(int grade, int level);
void gainHeroExp(Hero& hero, int exp);
/// Without equipment.
int heroAtk(const Hero& hero);
int heroDef(const Hero& hero);
int materialExp(const Hero& hero);
int materialCost(const Hero& hero);
int sellValue(const Hero& hero);
int mixCost(const Hero& hero);
double mixChance(const Hero& hero);
int evolveCubes(const Hero& hero);

// Equipment.

/// A new piece with its template's `effect`.
Equip& addEquip(Context& ctx, int model_id, int level = 1);
/// Refuses with "invalid_equip" when the player has no such piece.
Equip& ownedEquip(Context& ctx, int id);
/// Also takes it off its wearer.
void removeEquip(Context& ctx, int id);
int sellPrice(const Equip& equip);
int enhanceCost(const Equip& equip);

}  // namespace standin
