#pragma once

#include "game/display/Popup.h"

namespace gorvane {

/// The stocks of gold and mana against their caps, as they stand when the dialog opens.
class StoreHousePopup : public Popup {
public:
    StoreHousePopup();

private:
    void showStock(std::string_view stock, int amount, int cap);
};

}  // namespace gorvane
