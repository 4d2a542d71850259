#pragma once

#include "game/display/Page.h"

namespace gorvane {

/// The inventory of unworn equipment.
class EquipPage : public Page {
public:
    EquipPage();

    /// Drops the picks and goes back to the plain list.
    void init();
};

}  // namespace gorvane
