/*
 * Paints the month into a single bitmap once the equipment icons have arrived or the patience has
 * run out. Then today's stamp is played, if a reward was given, and the calendar is painted again
 * with that day marked. Only after this does a touch close the popup and show the reward.
 * `last_attendance_` carries the state: while set, its day is left unmarked.
 */
#include "game/display/popup/AttendancePopup.h"

#include "game/data/Rewarded.h"
#include "game/data/model/Attendance.h"
#include "game/display/Screen.h"
#include "game/display/listitem/AttendanceListItem.h"
#include "platform/display/Bitmap.h"

namespace gorvane {
namespace {

constexpr int STAMP_DELAY = 10;
constexpr int STAMP_FRAMES = 12;
/// A picture that fails to load never says so; after this many frames the calendar does without it.
constexpr int ICON_PATIENCE = 72;

/// Of a date such as "20150114"; 0 without one.
int dayOfMonth(std::string_view date) {
    // The day starts at index 6: "20150114" gives "14", so 14. A text of six characters or fewer
    // gives 0.
    constexpr std::size_t DAY_AT = 6;
    return date.size() > DAY_AT ? toInt(date.substr(DAY_AT, 2)) : 0;
}

}  // namespace

AttendancePopup::AttendancePopup(std::vector<std::shared_ptr<Attendance>> list, RewardedPtr rewarded,
                                 Callback<> callback)
    : Popup("AttendancePopup"),
      attendance_list_(std::move(list)),
      rewarded_(std::move(rewarded)),
      callback_(std::move(callback)),
      day_(dayOfMonth(GameData::player.attendance)),
      view_(add<Bitmap>()),
      listitem_(std::make_shared<AttendanceListItem>()) {
    for (const auto& attendance : attendance_list_) {
        // Without a reward or a date no record is kept, and complete skips the stamp.
        if (rewarded_ && day_ > 0 && attendance->day == day_) last_attendance_ = attendance;
    }
    awaitIcons();
}

void AttendancePopup::awaitIcons() {
    // Cached icons arrive while their cell is being set, so this loop counts as one more thing to wait for.
    equip_count_ = 1;
    for (const auto& attendance : attendance_list_) {
        // Counted before setData, which may call back at once. With two equipment cells, one of
        // them cached, the count runs 1, 2, 1, 2; the final iconArrived makes it 1, and the last
        // icon brings 0. With no equipment the final call completes immediately.
        ++equip_count_;
        listitem_->setData(*attendance, false, owned([this] { iconArrived(); }));
        if (!listitem_->equip_type) --equip_count_;
    }
    after(ICON_PATIENCE, &AttendancePopup::complete);
    iconArrived();
}

void AttendancePopup::iconArrived() {
    // An icon that comes after the patience has run out just repaints the calendar.
    if (completed_) return drawCalendar();
    if (--equip_count_ == 0) complete();
}

void AttendancePopup::complete() {
    // Both the timer and the last icon lead here; the exchange lets only the first through.
    if (std::exchange(completed_, true)) return;
    drawCalendar();
    hide("temple");
    if (last_attendance_) {
        after(STAMP_DELAY, &AttendancePopup::playStamp);
    } else {
        onTap("", &AttendancePopup::closeByTouch);
    }
}

void AttendancePopup::drawCalendar() {
    const auto bdata = std::make_shared<BitmapData>(bounds().w, bounds().h);
    bdata->draw(child("temple"));
    for (const auto& attendance : attendance_list_) {
        // One list item serves as the brush for all cells. With day 14 just rewarded, days 1 to 13
        // are marked and 14 is not, until stampLanded clears `last_attendance_` and paints again.
        listitem_->setData(*attendance, day_ > 0 && attendance->day <= day_ && attendance != last_attendance_);
        bdata->draw(*listitem_, Matrix::translation(attendance->x, attendance->y));
    }
    view_.data = bdata;
}

void AttendancePopup::playStamp() {
    Clip& stamp = clip("mc_stamp_ani");
    stamp.bringToFront();
    stamp.moveTo(last_attendance_->x, last_attendance_->y);
    stamp.visible = true;
    stamp.gotoAndPlay(1);
    // Touches are accepted from here on, 10 + 12 = 22 frames after the calendar is complete.
    after(STAMP_FRAMES, &AttendancePopup::stampLanded);
}

void AttendancePopup::stampLanded() {
    clip("mc_stamp_ani").stop();
    hide("mc_stamp_ani");
    last_attendance_ = nullptr;
    drawCalendar();
    onTap("", &AttendancePopup::closeByTouch);
}

void AttendancePopup::closeByTouch() {
    closePopup();
    // Without a reward the popup only closes, and `callback_` is not called.
    if (!rewarded_) return;
    rewarded_->type = Rewarded::TYPE_ATTENDANCE;
    rewarded_->attendance_day = day_;
    rewarded_->showRewardToast(callback_, Rewarded::TOAST_MAILBOX);
}

}  // namespace gorvane
