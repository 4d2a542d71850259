#pragma once

#include "game/data/Records.h"
#include "game/display/Popup.h"

namespace gorvane {

/// Asks whether a mix is to be paid in medals or in runes.
class newEquipMixPopup : public Popup {
public:
    newEquipMixPopup(std::vector<EquipPtr> list, int grade);
};

}  // namespace gorvane
