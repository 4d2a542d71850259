#pragma once

#include "game/display/Popup.h"

namespace gorvane {

/// Announces a gift of the seasonal currency. With `extra` above 0, its OK opens a second notice for that.
class ChocolatePopup : public Popup {
public:
    explicit ChocolatePopup(int amount, int extra = 0);
};

}  // namespace gorvane
