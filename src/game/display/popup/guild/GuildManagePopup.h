#pragma once

#include "game/common/display/ScrollText.h"
#include "game/display/Popup.h"

namespace gorvane {

struct CodeConfirmation;

/// The guild's facts, and the ways to invite to it, edit it, leave it or disband it.
class GuildManagePopup : public Popup {
public:
    GuildManagePopup();

private:
    void redraw();
    void depart(const CodeConfirmation& confirmation, void (*request)());

    ScrollText desc_{child("desc_area"), text("text_desc")};
};

}  // namespace gorvane
