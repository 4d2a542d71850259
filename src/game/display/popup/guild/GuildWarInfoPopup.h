#pragma once

#include "game/display/Popup.h"

namespace gorvane {

/// The war's ranking, defence, log and rewards.
class GuildWarInfoPopup : public Popup {
public:
    GuildWarInfoPopup();
};

}  // namespace gorvane
