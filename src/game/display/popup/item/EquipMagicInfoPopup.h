#pragma once

#include "game/display/popup/item/EquipCardPopup.h"

namespace gorvane {

/// The card of a piece of equipment just given magic.
class EquipMagicInfoPopup : public EquipCardPopup {
public:
    explicit EquipMagicInfoPopup(EquipPtr equip);
};

}  // namespace gorvane
