#pragma once

#include "game/common/display/RowList.h"
#include "game/display/Popup.h"
#include "game/display/listitem/GuildWarRankListItem.h"
#include "game/display/listitem/GuildWarRecordListItem.h"
#include "quernkit/manager/TabManager.h"

namespace gorvane {

/// Both guilds' standing in the war, over tabs for its ranking, rewards, defence and fights.
class GuildWarInfoPopup : public Popup {
public:
    GuildWarInfoPopup();

private:
    void showTab(const std::string& cur_key);
    void showHeader();

    TabManager tab;
    RowList<GuildWarRankListItem> scroll1{child("ranking")};
    RowList<GuildWarRecordListItem> scroll2{child("records")};
};

}  // namespace gorvane
