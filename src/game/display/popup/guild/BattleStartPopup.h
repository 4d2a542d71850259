#pragma once

#include "game/display/Popup.h"

namespace gorvane {

/// The last step before a fight against another player. It opens with no supporter chosen, and its OK sends the army.
class BattleStartPopup : public Popup {
protected:
    explicit BattleStartPopup(std::string_view clip_name);

private:
    void startBattle();
};

}  // namespace gorvane
