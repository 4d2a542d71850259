#pragma once

#include "game/data/Records.h"
#include "game/display/Popup.h"

namespace gorvane {

/// The card of a piece of equipment just summoned.
class EquipGachaInfoPopup : public Popup {
public:
    explicit EquipGachaInfoPopup(const EquipPtr& equip);
};

}  // namespace gorvane
