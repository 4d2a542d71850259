#pragma once

#include "game/display/Popup.h"

namespace gorvane {

/// The best players and guilds, page by page.
class RankingPopup : public Popup {
public:
    RankingPopup();
};

}  // namespace gorvane
