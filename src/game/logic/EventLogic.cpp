/*
 * Requests the running event's counters, ranking pages and draws, and stores what the answers
 * bring. Ranking requests share one loader, which fills `list` and `curr_page` before it runs the
 * caller's follow-up: opening the popup or firing `updater`. The counters and the draw go to the
 * player in `GameData` instead.
 */
#include "game/logic/EventLogic.h"

#include "game/common/net/Comm.h"
#include "game/control/PopupControl.h"
#include "game/data/Binding.h"
#include "game/data/GameData.h"
#include "game/data/Rewarded.h"
#include "game/data/model/EventModel.h"
#include "game/display/popup/battle/EventRankingPopup.h"
#include "game/logic/RankingLogic.h"
#include "platform/base/Renew.h"

namespace gorvane {
namespace {

void loadRanking(int page, Callback<> then) {
    const auto loaded = [then](const Xml& answer) {
        // Both statics are handed over to be filled, and must be so before `then`, whose popup or
        // listeners may read them.
        RankingLogic::takePlayerPage(answer, EventLogic::list, EventLogic::curr_page);
        then();
    };
    Comm::request("event/RankList", loaded, {{"page", page}, {"event_id", GameData::event.id}},
                  {.loading = Loading::shown});
}

void eventInfoLoaded(const Xml& answer) {
    GameData::player.setEvent(answer);
    // An answer without "rank" leaves the last known rank in place.
    if (answer.has("rank")) GameData::player.event_rank = answer.integer("rank");
}

void gachaLoaded(const Xml& answer) {
    const auto rewarded = bindOne<Rewarded>(answer.child("rewarded"));
    GameData::player.setEvent(answer);
    GameData::updatePlayer(answer);
    // The toast comes last, once the event and the player hold their new values.
    if (rewarded) rewarded->showRewardToast();
}

}  // namespace

void EventLogic::reqEventInfo() {
    if (!GameData::event.isRunning()) return;
    Comm::request("event/EventInfo", &eventInfoLoaded, {{"event_id", GameData::event.id}});
}

void EventLogic::requestEventRankingPopup() {
    loadRanking(curr_page, [] { PopupControl::addPopupRanking(std::make_shared<EventRankingPopup>()); });
}

void EventLogic::requestEventRanking() {
    requestEventRankingPage(curr_page);
}

void EventLogic::requestEventRankingPage(int page) {
    loadRanking(page, [] { updater.update(); });
}

void EventLogic::reqEventGacha() {
    Comm::action("event/doGacha", &gachaLoaded, {{"event_id", GameData::event.id}});
}

void EventLogic::reset() {
    renew(list, updater);
    // Set by hand, since the starting page is -1 and not 0.
    curr_page = -1;
}

}  // namespace gorvane
