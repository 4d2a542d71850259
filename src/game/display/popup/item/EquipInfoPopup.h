#pragma once

#include "game/display/popup/item/EquipCardPopup.h"

namespace gorvane {

/// The card of an owned item, with all that can be done to it.
class EquipInfoPopup : public EquipCardPopup {
public:
    explicit EquipInfoPopup(EquipPtr equip);

private:
    void putOn();
    void takeOff();
    void sell();
    void enhance();
    void giveMagic();
};

}  // namespace gorvane
