#pragma once

#include "game/data/Records.h"
#include "game/display/Popup.h"

namespace gorvane {

class Attendance;
class AttendanceListItem;
class Bitmap;

/// The month's login rewards as one picture, on which today's is stamped when it has just been given.
class AttendancePopup : public Popup {
public:
    /// `callback` follows the toasts of `rewarded`, which only a close by touch shows.
    AttendancePopup(std::vector<std::shared_ptr<Attendance>> list, RewardedPtr rewarded, Callback<> callback);

private:
    void awaitIcons();
    void iconArrived();
    void complete();
    void drawCalendar();
    void playStamp();
    void stampLanded();
    void closeByTouch();

    std::vector<std::shared_ptr<Attendance>> attendance_list_;
    RewardedPtr rewarded_;
    Callback<> callback_;
    int day_;
    /// Today's record, while its stamp is still to come.
    std::shared_ptr<Attendance> last_attendance_;
    int equip_count_ = 0;
    bool completed_ = false;
    Bitmap& view_;
    std::shared_ptr<AttendanceListItem> listitem_;
};

}  // namespace gorvane
