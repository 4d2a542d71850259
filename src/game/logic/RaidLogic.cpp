/*
 * Asks the server about the world boss and puts the answers into GameData or the ranking list,
 * then fires an updater or opens a popup. The status poll drives itself: a timer's end starts a
 * round, and the round's answer starts the timer again. The ranking shares its page handling with
 * RankingLogic but keeps its own list and page number.
 */
#include "game/logic/RaidLogic.h"

#include "game/common/net/Comm.h"
#include "game/control/PopupControl.h"
#include "game/data/Binding.h"
#include "game/data/GameData.h"
#include "game/data/Rewarded.h"
#include "game/data/base/RaidBase.h"
#include "game/display/popup/base/SimplePopup.h"
#include "game/display/popup/battle/RaidRankingPopup.h"
#include "game/logic/RankingLogic.h"
#include "platform/base/Renew.h"

namespace gorvane {
namespace {

constexpr int POLL_SECONDS = 60;

void loadStatus(Callback<> then = {}) {
    Comm::request("raid/RaidInfo", [then](const Xml& answer) {
        GameData::updateRaid(answer);
        then();
    });
}

void loadRanking(int page, Callback<> then) {
    const auto loaded = [then](const Xml& answer) {
        // The list and the page number are filled before `then` runs, because the popup and the
        // listeners read them from the statics.
        RankingLogic::takePlayerPage(answer, RaidLogic::list, RaidLogic::curr_page);
        then();
    };
    Comm::request("raid/RankList", loaded, {{"page", page}}, {.loading = Loading::shown});
}

void buyRpLoaded(const Xml& answer) {
    GameData::updateRaidPlayer(answer);
    GameData::updatePlayer(answer);
    PopupControl::open<SimplePopup>("구매를 완료하였습니다.");
}

void gachaLoaded(const Xml& answer) {
    const auto rewarded = bindOne<Rewarded>(answer.child("rewarded"));
    GameData::updateRaidPlayer(answer);
    GameData::updatePlayer(answer);
    if (rewarded) rewarded->showRewardToast();
}

}  // namespace

void RaidLogic::initTimer() {
    first_answered_ = false;
    // This ties a round to the timer's end but does not start the count; startTimer or a first
    // round does.
    raid_status_timer.complete.registerOnce(&loadRaidInfoFirst);
}

void RaidLogic::startTimer() {
    raid_status_timer.setCount(POLL_SECONDS);
}

void RaidLogic::loadRaidInfoFirst() {
    // Before the first answer a missing raid id means nothing, so the first round always asks.
    // Afterwards an id of 0 or less skips the request but keeps the timer running, so polling
    // resumes once another request has brought a raid.
    if (first_answered_ && GameData::raid.id <= 0) {
        startTimer();
        return;
    }
    loadStatus([] {
        // The count restarts when the answer is in, not when the request goes out, so a slow
        // answer does not let the next round overlap it.
        startTimer();
        first_answered_ = true;
    });
}

void RaidLogic::raidInfo() {
    loadStatus();
}

void RaidLogic::raidMainInfo() {
    loadStatus([] { main_updater.update(); });
}

void RaidLogic::raidPlayerInfo() {
    Comm::request("raid/RaidPlayerData", [](const Xml& answer) {
        GameData::updateRaidPlayer(answer);
        main_updater.update();
    });
}

void RaidLogic::raidBossInfo() {
    Comm::request("raid/RaidBossInfo", [](const Xml& answer) { GameData::raid.updateBossInfo(answer); });
}

void RaidLogic::doBuyRp(int type) {
    Comm::action("raid/doBuyRp", &buyRpLoaded, {{"type", type}});
}

void RaidLogic::requestRaidRankingPopup() {
    loadRanking(curr_page, [] { PopupControl::addPopupRanking(std::make_shared<RaidRankingPopup>()); });
}

void RaidLogic::requestRaidRanking() {
    requestRaidRankingPage(curr_page);
}

void RaidLogic::requestRaidRankingPage(int page) {
    loadRanking(page, [] { updater.update(); });
}

void RaidLogic::reqRaidGacha() {
    Comm::action("raid/doGacha", &gachaLoaded);
}

void RaidLogic::reset() {
    renew(raid_status_timer, main_updater, updater, list, first_answered_);
    // The page starts at -1 and not at 0, so it is set by hand.
    curr_page = -1;
}

}  // namespace gorvane
