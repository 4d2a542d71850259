/*
 * Polls for the start of a guild war and turns the answers to war requests into stored data,
 * popups or a toast. When the timer completes, guildWarStatus either restarts the count at once or
 * leaves that to statusLoaded, so the next count begins after the answer has come. The other
 * requests have handlers of their own, which store the answer before they open a popup, as the
 * popups are given no arguments.
 */
#include "game/logic/WarLogic.h"

#include "game/common/net/Comm.h"
#include "game/control/PopupControl.h"
#include "game/data/Binding.h"
#include "game/data/GameData.h"
#include "game/data/Rewarded.h"
#include "game/data/TempData.h"
#include "game/data/base/WarBase.h"
#include "game/display/popup/guild/GuildWarInfoPopup.h"
#include "game/display/popup/guild/GuildWarListPopup.h"
#include "game/display/popup/guild/GuildWarRevivePopup.h"
#include "game/logic/GuildLogic.h"
#include "platform/base/Renew.h"

namespace gorvane {
namespace {

constexpr int POLL_SECONDS = 60;

void statusLoaded(const Xml& answer) {
    if (answer.has("guild")) WarLogic::reloadWar();
    WarLogic::startTimer();
}

void warDataLoaded(const Xml& answer) {
    GuildLogic::updateGuildData(answer);
    GameData::cur_war.updateOwnPlayer(answer);
    GameData::updateWar(answer);
    GameData::updatePlayer(answer);
}

void declareLoaded(const Xml& answer) {
    GuildLogic::updateGuildData(answer);
    GameData::updateWar(answer);
}

void defendersLoaded(const Xml& answer) {
    GameData::cur_war.updateBattleList(answer);
    GameData::updatePlayer(answer);
}

void liveWarLoaded(const Xml& answer) {
    WarBase& war = GameData::cur_war;
    // Read before updateBattleLog changes the war in place, so that the old number can be compared
    // with the new one.
    const int revives_before = war.getEnemyRevive();
    war.updateBattleLog(answer);
    GameData::updateWar(answer);
    war.onMove();

    // Just the step from 1 to 0 goes on from here. A change from 2 to 1 returns, and so does 0 to
    // 0 on a later reload, which keeps the notice from repeating.
    if (revives_before != 1 || war.getEnemyRevive() != 0) return;
    if (TempData::guildwar_in_state) {
        TempData::guildwar_revive = true;
    } else {
        PopupControl::open<GuildWarRevivePopup>();
    }
}

void infoLoaded(const Xml& answer) {
    GameData::updateWar(answer);
    GameData::cur_war.updateInfo(answer);
    PopupControl::open<GuildWarInfoPopup>();
}

void guildListLoaded(const Xml& answer) {
    // Replaces the earlier list even when the answer has no guilds; in that case no popup opens.
    WarLogic::guild_list = bindAll<Guild>(answer.rows("guild_list", "guild"));
    if (!WarLogic::guild_list.empty()) PopupControl::open<GuildWarListPopup>();
}

void rewardLoaded(const Xml& answer) {
    GameData::updatePlayer(answer);
    // Without a reward to bind there is no toast, but the player has been updated all the same.
    if (const auto rewarded = bindOne<Rewarded>(answer.child("rewarded"))) rewarded->showRewardToast();
}

}  // namespace

void WarLogic::initTimer() {
    // Hooks up the poll without starting the count; that takes a call to startTimer.
    guildwar_timer.complete.registerOnce(&guildWarStatus);
}

void WarLogic::startTimer() {
    guildwar_timer.setCount(POLL_SECONDS);
}

void WarLogic::guildWarStatus() {
    const int guild_id = GameData::player.guild_id;
    if (guild_id == 0 || GameData::cur_war.id > 0) {
        // There is nothing to ask now, but the count goes on, so that a guild joined later is
        // noticed at the end of a later round.
        startTimer();
        return;
    }
    Comm::request("war/GuildWarStatus", &statusLoaded, {{"guild_id", guild_id}});
}

void WarLogic::reloadWar() {
    Comm::request("war/WarData", &warDataLoaded);
}

void WarLogic::doDeclare(int target) {
    Comm::action("war/doDeclare", &declareLoaded, {{"target", target}});
}

void WarLogic::loadWarList() {
    Comm::action("war/WarBattlePlayer", &defendersLoaded);
}

void WarLogic::reloadOnWar() {
    Comm::request("war/War", &liveWarLoaded, {{"war_id", GameData::cur_war.id}});
}

void WarLogic::warInfo() {
    Comm::request("war/WarInfo", &infoLoaded, {{"war_id", GameData::cur_war.id}});
}

void WarLogic::warGuildList() {
    Comm::request("war/GuildList", &guildListLoaded, {}, {.loading = Loading::shown});
}

void WarLogic::warReward() {
    Comm::request("war/getReward", &rewardLoaded);
}

void WarLogic::reset() {
    // The fresh timer has lost its handler, so initTimer must run again before polling can resume.
    renew(guild_list, guildwar_timer);
}

}  // namespace gorvane
