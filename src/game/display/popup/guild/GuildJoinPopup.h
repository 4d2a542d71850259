#pragma once

#include "game/display/Popup.h"

namespace gorvane {

class Guild;

/// A guild of the directory, with the request to enter it.
class GuildJoinPopup : public Popup {
public:
    explicit GuildJoinPopup(const Guild& guild);

private:
    void confirm();

    int guild_id_;
};

}  // namespace gorvane
