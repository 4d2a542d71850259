#pragma once

#include "game/common/display/RowList.h"
#include "game/display/Popup.h"
#include "game/display/listitem/GuildWarSelectListItem.h"

namespace gorvane {

/// The guilds that war can be declared on. A declaration closes it at once.
class GuildWarListPopup : public Popup {
public:
    GuildWarListPopup();

private:
    RowList<GuildWarSelectListItem> rows_;
};

}  // namespace gorvane
