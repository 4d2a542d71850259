#pragma once

#include "game/common/display/RowList.h"
#include "game/display/Popup.h"
#include "game/display/listitem/EventRewardListItem.h"

namespace gorvane {

/// The entry of a referrer's name, and the rewards for referrals.
class RecomPopup : public Popup {
public:
    RecomPopup();

private:
    void redraw();
    void nameReferrer();

    RowList<EventRewardListItem> rows_{child("list")};
};

}  // namespace gorvane
