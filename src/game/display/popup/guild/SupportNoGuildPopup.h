#pragma once

#include "game/display/popup/guild/BattleStartPopup.h"

namespace gorvane {

/// Starts a battle for a player who has no guild to lend a hero.
class SupportNoGuildPopup : public BattleStartPopup {
public:
    SupportNoGuildPopup() : BattleStartPopup("SupportNoGuildPopup") {}
};

}  // namespace gorvane
