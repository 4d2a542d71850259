// SKELETON
#include "game/display/popup/AttendancePopup.h"

namespace gorvane {

AttendancePopup::AttendancePopup(std::vector<std::shared_ptr<Attendance>>, RewardedPtr, Callback<>)
    : Popup("AttendancePopup") {}

}  // namespace gorvane
