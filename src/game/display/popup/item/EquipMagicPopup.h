#pragma once

#include "game/data/Records.h"
#include "game/display/Popup.h"

namespace gorvane {

/// What an item's next magic step gives, and what it costs in cubes.
class EquipMagicPopup : public Popup {
public:
    static constexpr int STEPS = 4;

    explicit EquipMagicPopup(EquipPtr equip);

private:
    void start();

    EquipPtr equip_;
    int cost_cube_ = 0;
    int cubes_held_ = 0;
};

}  // namespace gorvane
