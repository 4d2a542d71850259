#pragma once

#include "game/display/Popup.h"

namespace gorvane {

/// Chooses the order of the roster.
class HeroSortPopup : public Popup {
public:
    enum Order { BASIC = 1, REVERSE, RECENT };

    HeroSortPopup();

    void closePopup() override;
};

}  // namespace gorvane
