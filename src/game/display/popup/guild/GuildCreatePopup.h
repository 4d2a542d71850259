#pragma once

#include "game/display/Popup.h"

namespace gorvane {

/// The form that founds a guild.
class GuildCreatePopup : public Popup {
public:
    GuildCreatePopup();

private:
    void confirm();
};

}  // namespace gorvane
