/*
 * Turns taps on the main frame into page loads, popups or refusals. Most actions go through
 * openAfterTutorial, which checks the tutorial, loads the page and plays the click; the others add
 * a condition of their own or skip one of these steps. No state is kept here beyond the shop tab
 * left in TempData.
 */
#include "game/display/page/top/TabActions.h"

#include "game/display/Screen.h"
#include "game/display/popup/OptionPopup.h"
#include "game/logic/RankingLogic.h"

namespace gorvane {
namespace {

void open(std::string_view page) {
    PageControl::load(page);
    TabActions::click();
}

void openAfterTutorial(std::string_view page) {
    if (GameData::chk_tutorial()) open(page);
}

// A waiting reward opens the arena even while it is closed. Otherwise `arena_on` must be set and
// the state be outside or fighting: a fighting player with the arena off gets the closed message,
// a finished one with it on is told he has already taken part.
void enterArena(const Player& player) {
    const int state = player.arena_state;
    const bool may_fight = state == Player::ARENA_OUTSIDE || state == Player::ARENA_FIGHTING;
    if (state == Player::ARENA_REWARD_WAITS || (player.arena_on && may_fight)) return PageControl::load("arena");
    if (!player.arena_on) return tell("UI_TEXT.PAGE_BATTLE_MAIN.ARENA_CLOSED");
    if (state == Player::ARENA_FINISHED) showMessage("이번 투기장 경기는\n이미 참가하였습니다.");
}

}  // namespace

void TabActions::town() {
    PageControl::loadTownPage();
    click();
}

void TabActions::hero() {
    openAfterTutorial("hero");
}

void TabActions::equipment() {
    openAfterTutorial("equip");
}

void TabActions::gacha() {
    openAfterTutorial("gacha");
}

void TabActions::battle() {
    openAfterTutorial("battle_main");
}

void TabActions::battleWithArmy() {
    if (!GameData::chk_tutorial()) return;
    if (!GameData::player.chkArmy()) return showMessage("군단 배치를 확인해주세요.");
    open("battle_main");
}

void TabActions::guild() {
    openAfterTutorial(GameData::player.guild_name.empty() ? "guild_list" : "guild");
}

void TabActions::guildWar() {
    showMessage("준비중입니다.");
}

void TabActions::arena() {
    const double least_level = Value::getV("LEVEL_ARENA");
    // A level equal to LEVEL_ARENA passes. This test stands in place of the tutorial check.
    if (GameData::player.level < least_level) return showMessage(cat(least_level, "레벨이상부터\n입장 가능합니다."));
    enterArena(GameData::player);
    click();
}

void TabActions::shop() {
    if (!GameData::chk_tutorial()) return;
    // The town is loaded first and the shop after it; runeShop loads the shop alone.
    PageControl::loadTownPage();
    open("shop");
}

void TabActions::runeShop() {
    if (!GameData::chk_tutorial()) return;
    // Set before the load, so that the tab is already chosen when the page is built.
    TempData::shop_tab = "cash";
    PageControl::load("shop");
}

void TabActions::ranking() {
    if (!GameData::chk_tutorial()) return;
    RankingLogic::requestRankingPopup();
    click();
}

void TabActions::options() {
    PopupControl::open<OptionPopup>();
    click();
}

void TabActions::friends() {
    open("friend");
}

void TabActions::chat() {
    open("chat");
}

void TabActions::click() {
    SoundControl::play("click");
}

}  // namespace gorvane
