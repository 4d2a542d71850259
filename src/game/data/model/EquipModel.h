#pragma once

#include <string>
#include <string_view>

#include "game/data/Records.h"
#include "quernkit/data/Bean.h"

namespace gorvane {

/// The template of a piece of equipment.
class EquipModel : public Bean {
public:
    /// 1 for "Weapon", 2 for "Armor", 3 for "Accessory", else 0.
    static int slotOf(std::string_view type_name);
    int getEquipType() const { return slotOf(type); }

    int id = declareNode("id", &id);
    std::string name = declareNode("name", &name);
    std::string desc = declareNode("desc", &desc);
    std::string type = declareNode("type", &type);
    int grade = declareNode("grade", &grade);
    /// 0 fits the heroes of every god.
    int god_type = declareNode("god_type", &god_type);
    std::string image = declareNode("image", &image);
};

}  // namespace gorvane
