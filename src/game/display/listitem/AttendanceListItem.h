#pragma once

#include "platform/clips/Clip.h"

namespace gorvane {

class Attendance;
class Bitmap;
class HeroPort;
struct RewardToken;

/// One cell of the login calendar: the day's reward, and the stamp once it is collected.
class AttendanceListItem : public Clip {
public:
    AttendanceListItem();

    /// For a day that gives equipment, `equip_call` runs when its picture is in the cell, which may be at once.
    void setData(const Attendance& day, bool stamped, Callback<> equip_call = {});

    /// The day last shown gives equipment.
    bool equip_type = false;

private:
    void showHero(const RewardToken& reward);
    void showEquipment(int image, Callback<> equip_call);

    Bitmap& equipment_;
    HeroPort* portrait_ = nullptr;
};

}  // namespace gorvane
