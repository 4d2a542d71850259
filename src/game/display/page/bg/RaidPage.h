#pragma once

#include "game/common/data/RemainTimer.h"
#include "game/data/Records.h"
#include "game/display/Page.h"

namespace gorvane {

class Bitmap;

/// The world boss with its health and clock, the three who have hurt it most, and the latest hits.
class RaidPage : public Page {
public:
    RaidPage();

    void pageIn() override;
    void pageOut() override;
    void onBackButton() override;

    void raidUpdate();

private:
    void refresh();
    void showBoss(const HeroModel& boss);
    void showPhase();
    void showLeader(int rank, const BattlePlayerPtr& leader);
    void showLog();
    void remainTimeView();
    void updateRaidCoolTime();

    Bitmap& picture_;
    /// The boss picture last asked for.
    std::string image_;
    RemainTimer raid_update;
};

}  // namespace gorvane
