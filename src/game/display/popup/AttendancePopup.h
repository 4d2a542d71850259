#pragma once

#include "game/data/Records.h"
#include "game/display/Popup.h"

namespace gorvane {

class Attendance;

/// The month's login rewards.
class AttendancePopup : public Popup {
public:
    AttendancePopup(std::vector<std::shared_ptr<Attendance>> list, RewardedPtr rewarded, Callback<> callback);
};

}  // namespace gorvane
