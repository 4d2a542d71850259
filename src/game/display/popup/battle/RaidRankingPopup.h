#pragma once

#include "game/display/Popup.h"

namespace gorvane {

/// The raid's best players, page by page.
class RaidRankingPopup : public Popup {
public:
    RaidRankingPopup();
};

}  // namespace gorvane
