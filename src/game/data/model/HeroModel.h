/*
 * Holds a hero's template as named fields, among them the coefficients behind its stats. get_atk
 * and get_def compute from these fields on each call and store nothing, so a changed field counts
 * from the next call on.
 */
#pragma once

#include <string>

#include "game/data/Records.h"
#include "quernkit/data/Bean.h"

namespace gorvane {

/// The template of a hero. Its stats grow in three bands of levels, with a one-time bonus at the end of each.
class HeroModel : public Bean {
public:
    // Expects a level of at least 1, since growth is counted from level 1 upwards.
    int get_atk(int level) const;
    int get_def(int level) const;

    int id = declareNode("id", &id);
    std::string name = declareNode("name", &name);
    std::string desc = declareNode("desc", &desc);
    // A number kept as text; GuildMember converts it with toInt for its portrait.
    std::string image = declareNode("image", &image);
    int god = declareNode("god", &god);
    int grade = declareNode("grade", &grade);
    /// The research id of the hero's troops.
    int unit = declareNode("unit", &unit);
    int type2 = declareNode("type2", &type2);

    std::string skill1_name = declareNode("skill1_name", &skill1_name);
    std::string skill1_desc = declareNode("skill1_desc", &skill1_desc);
    int skill1_image = declareNode("skill1_image", &skill1_image);

    int base_atk = declareNode("base_atk", &base_atk);
    // Points gained per level in the first band. It may be a fraction: 0.5 adds one point every
    // two levels, because the sum is truncated and not each step.
    double diff_atk = declareNode("diff_atk", &diff_atk);
    double diff_atk2 = declareNode("diff_atk2", &diff_atk2);
    double diff_atk3 = declareNode("diff_atk3", &diff_atk3);
    // Added once, on reaching the second band. ext_atk2 comes on reaching the third band, and
    // ext_atk3 only at MaxHeroLevel.
    int ext_atk = declareNode("ext_atk", &ext_atk);
    int ext_atk2 = declareNode("ext_atk2", &ext_atk2);
    int ext_atk3 = declareNode("ext_atk3", &ext_atk3);

    int base_def = declareNode("base_def", &base_def);
    double diff_def = declareNode("diff_def", &diff_def);
    double diff_def2 = declareNode("diff_def2", &diff_def2);
    double diff_def3 = declareNode("diff_def3", &diff_def3);
    int ext_def = declareNode("ext_def", &ext_def);
    int ext_def2 = declareNode("ext_def2", &ext_def2);
    int ext_def3 = declareNode("ext_def3", &ext_def3);
};

}  // namespace gorvane
