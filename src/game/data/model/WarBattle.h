#pragma once

#include <string>

#include "quernkit/data/Bean.h"

namespace gorvane {

/// One fight of the guild war's log. Here `src` is the attacking player and `target` the defending one.
class WarBattle : public Bean {
public:
    bool byDeclaringGuild() const { return direction == 1; }

    int id = declareNode("id", &id);
    /// 1: the attacker belongs to the declaring guild; 2: to the guild declared on.
    int direction = declareNode("direction", &direction);
    /// 1: the attacker won.
    int result = declareNode("result", &result);
    int src_id = declareNode("src_id", &src_id);
    std::string src_name = declareNode("src_name", &src_name, Written::name);
    int src_level = declareNode("src_level", &src_level);
    int target_id = declareNode("target_id", &target_id);
    std::string target_name = declareNode("target_name", &target_name, Written::name);
    int target_level = declareNode("target_level", &target_level);
    int battle_id = declareNode("battle_id", &battle_id);
    /// Epoch seconds.
    double create_at = declareNode("create_at", &create_at);
    /// The defender's troops afterwards.
    int left_amount = declareNode("left_amount", &left_amount);
};

}  // namespace gorvane
