#pragma once

#include "game/display/Popup.h"

namespace gorvane {

/// Tells that the other side has used its last revive.
class GuildWarRevivePopup : public Popup {
public:
    GuildWarRevivePopup();
};

}  // namespace gorvane
