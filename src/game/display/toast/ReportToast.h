#pragma once

#include "game/display/toast/Toast.h"

namespace gorvane {

/// Sums up the attacks that the player has suffered.
class ReportToast : public Toast {
public:
    ReportToast() : Toast("ReportToast") {}

    void setData(int attacks, int losses, int lostTerritory, int lostGold, int lostMana);
};

}  // namespace gorvane
