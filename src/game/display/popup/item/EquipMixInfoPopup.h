#pragma once

#include "game/data/Records.h"
#include "game/display/Popup.h"

namespace gorvane {

/// The card of the piece of equipment that a mix has made.
class EquipMixInfoPopup : public Popup {
public:
    EquipMixInfoPopup(const EquipPtr& equip, int grade_rise);
};

}  // namespace gorvane
