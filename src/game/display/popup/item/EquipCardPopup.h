#pragma once

#include "game/data/Records.h"
#include "game/display/Popup.h"

namespace gorvane {

/// Base of the dialogs that show one piece of equipment in full.
class EquipCardPopup : public Popup {
protected:
    EquipCardPopup(std::string_view clip_name, EquipPtr equip);

    /// Whether the hero in hand wears it.
    bool worn() const;
    /// Whether there is a hero in hand, and its god bars it from putting this on.
    bool ofAnotherGod() const;

    const EquipPtr model;
};

}  // namespace gorvane
