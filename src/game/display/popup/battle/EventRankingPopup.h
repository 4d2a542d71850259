#pragma once

#include "game/display/Popup.h"

namespace gorvane {

/// The event's best players, and its coin draw.
class EventRankingPopup : public Popup {
public:
    EventRankingPopup();
};

}  // namespace gorvane
