#pragma once

#include "game/data/Records.h"
#include "game/display/Popup.h"

namespace gorvane {

/// The last question before cubes are spent on a magic step.
class EquipMagicStartPopup : public Popup {
public:
    explicit EquipMagicStartPopup(const EquipPtr& equip);
};

}  // namespace gorvane
