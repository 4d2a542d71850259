/*
 * Sends the player's own requests and hands the answers to GameData, then opens the popup, toast
 * or web page that belongs to them. Attendance leads into a chain: its popup is given notice_view,
 * which opens the event page, whose closing opens the notice page, whose closing shows the offer
 * wall. What a handler needs besides the answer waits in TempData or in the static lists.
 */
#include "game/logic/PlayerLogic.h"

#include <utility>

#include "game/common/InterDevice.h"
#include "game/common/net/Comm.h"
#include "game/control/Dialogs.h"
#include "game/control/PopupControl.h"
#include "game/control/ToastControl.h"
#include "game/data/Binding.h"
#include "game/data/GameData.h"
#include "game/data/Rewarded.h"
#include "game/data/TempData.h"
#include "game/data/base/EventRewardBase.h"
#include "game/data/model/Attendance.h"
#include "game/display/popup/AttendancePopup.h"
#include "game/display/toast/RewardToast.h"
#include "game/logic/GameServer.h"
#include "platform/base/Renew.h"
#include "platform/base/Strings.h"
#include "platform/loop/Loop.h"

namespace gorvane {
namespace {

constexpr int REVIEW_REWARD_DELAY = 120;

/// True until the offer wall has had its one showing of the run.
bool placementCalled = true;

void attendanceLoaded(const Xml& answer) {
    auto& calendar = PlayerLogic::attendance_list;
    // The calendar is bound once and then kept, so a later answer brings new rewards but leaves
    // the days as they are.
    if (calendar.empty()) calendar = bindAll<Attendance>(answer.rows("attendance_list", "attendance"));
    const RewardedPtr rewards = bindOne<Rewarded>(answer.child("rewarded"));
    GameData::updatePlayer(answer);
    PopupControl::open<AttendancePopup>(calendar, rewards, &PlayerLogic::notice_view);
}

void noticePageClosed() {
    // The exchange clears the flag as it reads it, so the first close shows the offer wall and
    // later ones do nothing.
    if (std::exchange(placementCalled, false)) InterDevice::call_tapjoy_show_placement.updateWithParam("TownPage");
}

void eventPageClosed() {
    // Set when the event page closes, even if no notice page follows; from then on notice_view
    // does nothing.
    GameData::notice_chk = true;
    if (GameServer::notice_page.empty() || GameData::player.tutorialed != 1) return;
    InterDevice::call_webview.updateWithParam(GameServer::notice_page, "공지사항", &noticePageClosed);
}

void recomListLoaded(const Xml& answer) {
    GameData::player.setRecom(answer);
    PlayerLogic::recom_reward_list = bindAll<EventRewardBase>(answer.rows("event_reward_list", "event_reward"));
    // Listeners hear of it when the answer has the list element at all, even one without rows.
    if (answer.has("event_reward_list")) PlayerLogic::recom_reward_list_updater.update();
}

void recomLoaded(const Xml& answer) {
    GameData::updatePlayer(answer);
    GameData::player.setRecom(answer);
    if (const int runes = answer.integer("get_cash"); runes > 0) {
        showMessage(cat("추천인 보상으로 룬 ", runes, "개를\n지급 받았습니다."));
    }
    PlayerLogic::recom_reward_list_updater.update();
}

void recomRewardLoaded(const Xml& answer) {
    GameData::updatePlayer(answer);
    // Taking the tier out of TempData leaves null behind, so one claim gives one toast.
    if (const auto tier = std::exchange(TempData::event_reward, nullptr)) {
        ToastControl::addToast(makeToast<RewardToast>(RewardToast::REFERRAL, tier->reward_array));
    }
    // The list is asked for again because this answer does not refresh it.
    PlayerLogic::loadRecomList();
}

void reviewLoaded(const Xml& answer) {
    GameData::updatePlayer(answer);
    const int runes = answer.integer("review_result");
    if (runes <= 0) return;
    GameServer::tryUpdateLink();
    // The count is copied into the callback, since it runs long after this handler has returned.
    Loop::afterFrames(REVIEW_REWARD_DELAY, [runes] { showMessage(cat("보상으로 룬 ", runes, "개를 받았습니다.")); });
}

}  // namespace

void PlayerLogic::reloadPlayer() {
    Comm::request("player/Data", &GameData::updatePlayer, {}, {.twice = Http::Twice::harmless});
}

void PlayerLogic::doAttendance() {
    Comm::request("player/doAttendance", &attendanceLoaded);
}

void PlayerLogic::notice_view() {
    if (!GameData::notice_chk) showWebViewEvent();
}

void PlayerLogic::showWebViewEvent() {
    InterDevice::call_webview.updateWithParam(GameServer::event_page, "이벤트", &eventPageClosed);
}

void PlayerLogic::loadRecomList() {
    Comm::action("player/RecomList", &recomListLoaded);
}

void PlayerLogic::doRecom(const std::string& name) {
    Comm::request("player/doRecom", &recomLoaded, {{"name", name}},
                  {.loading = Loading::shown, .check = true, .post = true});
}

void PlayerLogic::getRecomReward(const std::shared_ptr<EventRewardBase>& reward) {
    // Kept for recomRewardLoaded, which gets nothing but the answer and needs the tier's rewards
    // for its toast.
    TempData::event_reward = reward;
    Comm::request("player/doRecomReward", &recomRewardLoaded, {{"name", reward->name}},
                  {.loading = Loading::shown, .check = true, .post = true});
}

void PlayerLogic::review_check(int review) {
    Comm::action("player/doReviewChk", &reviewLoaded, {{"review", review}});
}

void PlayerLogic::reset() {
    renew(attendance_list, recom_reward_list, recom_reward_list_updater);
}

}  // namespace gorvane
