#pragma once

#include "game/display/Popup.h"

namespace gorvane {

class Guild;

/// The form for a guild's notice, introduction and password.
class GuildModifyPopup : public Popup {
public:
    explicit GuildModifyPopup(const Guild& guild);

private:
    void confirm();
};

}  // namespace gorvane
