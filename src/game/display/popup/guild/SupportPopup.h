#pragma once

#include "game/common/display/RowList.h"
#include "game/display/listitem/SupportListItem.h"
#include "game/display/popup/guild/BattleStartPopup.h"

namespace gorvane {

/// The choice of a guild mate's hero for the coming battle.
class SupportPopup : public BattleStartPopup {
public:
    SupportPopup();

private:
    std::shared_ptr<SupportListItem> makeRow();
    void toggle(SupportListItem& row);

    RowList<SupportListItem> rows_{child("list"), 1, [this] { return makeRow(); }};
    SupportListItem* selected_ = nullptr;
};

}  // namespace gorvane
