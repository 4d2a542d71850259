#pragma once

#include "game/display/Popup.h"

namespace gorvane {

/// Starts a battle for a player who has no guild to lend a hero.
class SupportNoGuildPopup : public Popup {
public:
    SupportNoGuildPopup();
};

}  // namespace gorvane
