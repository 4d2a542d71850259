/*
 * Reads a troop's costs and numbers from a table shared by all research, with one row a level.
 * Costs come from the row of the next level, troop numbers from the row of a level that may first
 * be raised or replaced.
 */
#include "game/data/base/ResearchBase.h"

#include "game/data/GameData.h"
#include "game/data/model/ResearchNumModel.h"

namespace gorvane {
namespace {

constexpr int LAB_LEVELS_PER_BONUS = 10;

/// A level without a row counts as a row of zeros.
int valueAt(int level, int ResearchNumModel::*column) {
    const ResearchNumModelPtr row = GameData::getResearchNum(level);
    return row ? (*row).*column : 0;
}

}  // namespace

// Row n holds the price of reaching level n: from level 4, row 5 is read. Where no next row exists
// the cost is 0.
int ResearchBase::getUseMana() const {
    return valueAt(level + 1, &ResearchNumModel::mana);
}

int ResearchBase::getUseTime() const {
    return GameData::town_effect.researchTime(valueAt(level + 1, &ResearchNumModel::time));
}

// Troops that follow the player's level ignore at_level and the god bonus. For the others, level 7
// with the own god and a lab of level 23 reads row 7 + 3 = 10.
int ResearchBase::getAmount(int at_level) const {
    int counted = at_level > 0 ? at_level : level;
    if (class_type == CLASS_BY_PLAYER_LEVEL) {
        counted = GameData::player.level;
    } else if (god_type == GameData::player.god) {
        counted += godBonus();
    }
    return valueAt(counted, &ResearchNumModel::amount);
}

int ResearchBase::getBaseAmount() const {
    return valueAt(level, &ResearchNumModel::amount);
}

// Whole-number division: lab levels 0 to 9 give 1, level 10 gives 2.
int ResearchBase::godBonus() {
    return 1 + GameData::getBuildLevel("연구소") / LAB_LEVELS_PER_BONUS;
}

}  // namespace gorvane
