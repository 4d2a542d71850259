/*
 * Sends the arena's requests and routes each answer to the player record, the battle code or the
 * toasts. Entering, searching and giving up share one helper and differ only in page and message.
 * Picking an opponent hands the answer to BattleLogic like any other battle, and collecting the
 * reward leads back to the town page.
 */
#include "game/logic/ArenaLogic.h"

#include <string>

#include "game/common/net/Comm.h"
#include "game/control/PageControl.h"
#include "game/control/PopupControl.h"
#include "game/control/ToastControl.h"
#include "game/data/GameData.h"
#include "game/data/Rewarded.h"
#include "game/data/TempData.h"
#include "game/display/popup/base/SimplePopup.h"
#include "game/display/toast/RewardToast.h"
#include "game/logic/BattleLogic.h"
#include "quernkit/localization/L.h"

namespace gorvane {
namespace {

/// Asks the server to move the run on; the text of `message_key`, if any, then tells the player.
void advance(const std::string& page, const char* message_key = nullptr) {
    // The key is captured as a bare pointer and read when the answer arrives, so it must outlive
    // the request, as the string literals passed here do.
    Comm::action(page, [message_key](const Xml& answer) {
        GameData::player.setArenaData(answer);
        GameData::updatePlayer(answer);
        if (message_key) PopupControl::open<SimplePopup>(L::g(message_key));
    });
}

void dataLoaded(const Xml& answer) {
    GameData::player.setArenaData(answer);
    GameData::player.update();
}

void pickLoaded(const Xml& answer) {
    // Has to be set before battleLoaded, which reads it to choose "arena_victory" over plain
    // "victory".
    TempData::in_arena = true;
    BattleLogic::battleLoaded(answer);
    GameData::updatePlayer(answer);
}

void leaveForTown() {
    PageControl::load("town");
}

void rewardLoaded(const Xml& answer) {
    GameData::updatePlayer(answer);
    const auto rewarded = Rewarded::from(answer.child("rewarded"));
    // With no rewards there is no toast to carry the callback, so the town is loaded directly.
    if (rewarded->reward_list.empty()) {
        leaveForTown();
        return;
    }
    ToastControl::addToastList(RewardToast::listOf(RewardToast::PLAIN, rewarded->reward_list), &leaveForTown);
}

}  // namespace

void ArenaLogic::requestData() {
    Comm::request("arena/ArenaData", &dataLoaded, {}, {.loading = Loading::shown});
}

void ArenaLogic::entryJoin() {
    advance("arena/doJoin", "UI_TEXT.PAGE_ARENA.ARENA_ENTER");
}

void ArenaLogic::entryGiveup() {
    advance("arena/doGiveup", "UI_TEXT.PAGE_ARENA.ARENA_NOT_ENTER");
}

void ArenaLogic::progressBattle() {
    advance("arena/doList");
}

void ArenaLogic::progressGiveup() {
    advance("arena/doGiveup", "UI_TEXT.PAGE_ARENA.ARENA_QUIT");
}

void ArenaLogic::pick(int target_idx) {
    Comm::action("arena/doBattle", &pickLoaded, {{"target_idx", target_idx}});
}

void ArenaLogic::reward() {
    Comm::action("arena/doReward", &rewardLoaded);
}

}  // namespace gorvane
