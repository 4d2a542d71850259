#pragma once

#include <string>

#include "game/data/Records.h"
#include "quernkit/data/Bean.h"

namespace gorvane {

/// A kind of troop and the level to which the player has researched it.
class ResearchBase : public Bean {
public:
    /// The `class_type` of troops whose number follows the player's level.
    static constexpr int CLASS_BY_PLAYER_LEVEL = 5;

    /// What researching the next level costs, and its seconds at the town's research speed.
    int getUseMana() const;
    int getUseTime() const;
    int getNextTime() const { return getUseTime(); }

    /// Troops per army at that research level (0: the present one), with the bonus for the player's own god.
    int getAmount(int at_level = 0) const;
    int getBaseAmount() const;
    /// The levels that the lab adds to the troops of the player's own god.
    static int godBonus();

    int id = declareNode("id", &id);
    std::string name = declareNode("name", &name);
    std::string desc = declareNode("desc", &desc);
    int image = declareNode("image", &image);
    int god_type = declareNode("god_type", &god_type);
    int army_type = declareNode("army_type", &army_type);
    int base_gold = declareNode("base_gold", &base_gold);
    int base_time = declareNode("base_time", &base_time);
    int diff_gold = declareNode("diff_gold", &diff_gold);
    int diff_time = declareNode("diff_time", &diff_time);
    double base_effect = declareNode("base_effect", &base_effect);
    double diff_effect = declareNode("diff_effect", &diff_effect);
    double class_type = declareNode("class_type", &class_type);

    int level = 0;
};

}  // namespace gorvane
