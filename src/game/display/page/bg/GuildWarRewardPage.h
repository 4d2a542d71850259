#pragma once

#include "game/display/Page.h"

namespace gorvane {

/// The guild's war record, and how its present war stands: to be declared, ahead, raging or over.
class GuildWarRewardPage : public Page {
public:
    GuildWarRewardPage();

    void pageIn() override;
    void onBackButton() override;
    void playerUpdated();
    void warRemainView();
};

}  // namespace gorvane
