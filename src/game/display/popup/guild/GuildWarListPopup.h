#pragma once

#include "game/display/Popup.h"

namespace gorvane {

/// The guilds that war can be declared on.
class GuildWarListPopup : public Popup {
public:
    GuildWarListPopup();
};

}  // namespace gorvane
