#pragma once

#include "game/data/Records.h"
#include "game/display/Popup.h"

namespace gorvane {

/// The card of a piece of equipment just given magic.
class EquipMagicInfoPopup : public Popup {
public:
    explicit EquipMagicInfoPopup(const EquipPtr& equip);
};

}  // namespace gorvane
