#pragma once

#include "game/common/display/RowList.h"
#include "game/display/Page.h"
#include "game/display/listitem/GuildMemberListItem.h"

namespace gorvane {

/// The home of the player's own guild, with its roster.
class GuildPage : public Page {
public:
    GuildPage();

    void pageIn() override;

    /// Float the gain of a trade that was just asked for, or accepted.
    void playReqEffect();
    void playAckEffect();

private:
    void redraw();
    void showTradePoints(int seconds_left);

    RowList<GuildMemberListItem> rows_{child("list")};
};

}  // namespace gorvane
