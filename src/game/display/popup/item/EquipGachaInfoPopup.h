#pragma once

#include "game/display/popup/item/EquipCardPopup.h"

namespace gorvane {

/// The card of a piece of equipment just summoned.
class EquipGachaInfoPopup : public EquipCardPopup {
public:
    explicit EquipGachaInfoPopup(EquipPtr equip);
};

}  // namespace gorvane
