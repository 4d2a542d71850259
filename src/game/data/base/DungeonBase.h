#pragma once

#include <string>

#include "quernkit/data/Bean.h"

namespace gorvane {

/// One stage of the labyrinth or of the event dungeon.
class DungeonBase : public Bean {
public:
    /// Whether a tap at that point of the floor map means this stage.
    bool mouseHit(int map_x, int map_y) const;

    int level = declareNode("level", &level);
    std::string name = declareNode("name", &name);
    std::string desc = declareNode("desc", &desc);
    int x = declareNode("x", &x);
    int y = declareNode("y", &y);
    std::string hero1_image = declareNode("hero1_image", &hero1_image);
    std::string hero2_image = declareNode("hero2_image", &hero2_image);
    std::string hero3_image = declareNode("hero3_image", &hero3_image);
    std::string hero4_image = declareNode("hero4_image", &hero4_image);
    int hero1_grade = declareNode("hero1_grade", &hero1_grade);
    int hero2_grade = declareNode("hero2_grade", &hero2_grade);
    int hero3_grade = declareNode("hero3_grade", &hero3_grade);
    int hero4_grade = declareNode("hero4_grade", &hero4_grade);
    int gold = declareNode("gold", &gold);
    int mana = declareNode("mana", &mana);
    int player_exp = declareNode("player_exp", &player_exp);
    int hero_exp = declareNode("hero_exp", &hero_exp);
    bool is_event = false;
};

}  // namespace gorvane
