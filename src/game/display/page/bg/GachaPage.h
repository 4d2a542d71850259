#pragma once

#include "game/common/display/RowList.h"
#include "game/display/Page.h"
#include "game/display/listitem/GambleListItem.h"

namespace gorvane {

/// The offers of the hero summon, under the player's tickets, bonus and hero count.
class GachaPage : public Page {
public:
    GachaPage();

    void pageIn() override;

private:
    void playerUpdated();

    RowList<GambleListItem> rows_{child("list")};
};

}  // namespace gorvane
