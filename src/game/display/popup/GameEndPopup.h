#pragma once

#include "game/display/Popup.h"

namespace gorvane {

/// Asks whether to quit.
class GameEndPopup : public Popup {
public:
    GameEndPopup();
};

}  // namespace gorvane
