#pragma once

#include "game/display/Page.h"

namespace gorvane {

/// The home of the player's own guild, with its roster.
class GuildPage : public Page {
public:
    GuildPage();

    /// Float the gain of a trade that was just asked for, or accepted.
    void playReqEffect();
    void playAckEffect();
};

}  // namespace gorvane
