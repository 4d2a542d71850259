#pragma once

#include "quernkit/data/Bean.h"

namespace gorvane {

/// The town-wide speeds, rates and caps that the player's buildings and research give.
class TownEffect : public Bean {
public:
    /// The seconds that a job really takes at the town's speed.
    int buildTime(int base_seconds) const;
    int researchTime(int base_seconds) const;

    double build_speed = declareNode("build_speed", &build_speed);
    double research_speed = declareNode("research_speed", &research_speed);
    double tgold_tick_amount = declareNode("tgold_tick_amount", &tgold_tick_amount);
    double tmana_tick_amount = declareNode("tmana_tick_amount", &tmana_tick_amount);
    int max_hero = declareNode("max_hero", &max_hero);
    int max_equip = declareNode("max_equip", &max_equip);
    double enhance_rate = declareNode("enhance_rate", &enhance_rate);
    int battle_refresh_cost = declareNode("battle_refresh_cost", &battle_refresh_cost);
    /// The share of fallen troops that the shrine revives.
    double revive_ratio = declareNode("revive_ratio", &revive_ratio);
};

}  // namespace gorvane
