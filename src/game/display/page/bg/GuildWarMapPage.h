#pragma once

#include "game/common/data/RemainTimer.h"
#include "game/display/Page.h"

namespace gorvane {

/// The other guild's line of defence, both sides' strength and the latest fights, kept fresh while it is shown.
class GuildWarMapPage : public Page {
public:
    GuildWarMapPage();

    void pageIn() override;
    void pageOut() override;
    void warRemainView();

private:
    void battleListUpdate();

    RemainTimer war_update;
};

}  // namespace gorvane
