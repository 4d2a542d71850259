#pragma once

#include "game/display/Popup.h"

namespace gorvane {

/// Offers ten more hero slots for runes.
class CashItemHeroPopup : public Popup {
public:
    CashItemHeroPopup();

private:
    void buy();

    int price_;
};

}  // namespace gorvane
