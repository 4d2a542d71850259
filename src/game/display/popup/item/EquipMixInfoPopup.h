#pragma once

#include "game/display/popup/item/EquipCardPopup.h"

namespace gorvane {

/// The card of the piece of equipment that a mix has made.
class EquipMixInfoPopup : public EquipCardPopup {
public:
    EquipMixInfoPopup(EquipPtr equip, int grade_rise);
};

}  // namespace gorvane
