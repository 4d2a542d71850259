/*
 * Frames the game's screens with a status bar and one of two tab bars, and routes taps on them to
 * TabActions. The constructor wires the controls and subscribes to the player and its countdowns;
 * pageIn then starts the timers and opens the town. Later player events refresh the bars, while
 * check moves the highlight as pages come and go. Two shared values steer it: `tutorialed` picks
 * the tab bar, and `arena_progress_lock` mutes most controls.
 */
#include "game/display/page/top/FramePage.h"

#include <algorithm>

#include "game/common/InterDevice.h"
#include "game/display/Screen.h"
#include "game/display/object/StatusBar.h"
#include "game/display/object/TabBar.h"
#include "game/display/page/top/TabActions.h"
#include "game/logic/ChatLogic.h"
#include "game/logic/PlayerLogic.h"
#include "game/logic/QuestLogic.h"
#include "game/logic/RaidLogic.h"
#include "game/logic/WarLogic.h"

namespace gorvane {
namespace {

constexpr double RAISED_Y = -68;
constexpr double SLIDE_FRAMES = 18;

constexpr std::string_view TUTORIAL_TABS[] = {"hero", "adv", "gacha", "battle", "quest", "option", "guild", "inven"};

struct Marker {
    std::string_view page;
    std::string_view path;
};

// One row per page, since check takes the first match. Pages may share a mark: battle_map and
// guildwar_main both use menu/on_battle.
constexpr Marker MARKERS[] = {
    {"town", "on_town"},
    {"hero", "menu/on_hero"},
    {"hero_comp", "menu/on_hero"},
    {"adv", "menu/on_adv"},
    {"gacha", "menu/on_gacha"},
    {"battle_main", "menu/on_battle"},
    {"battle_map", "menu/on_battle"},
    {"guildwar_main", "menu/on_battle"},
    {"guildwar_map", "menu/on_battle"},
    {"guild", "menu/on_guild"},
    {"guild_list", "menu/on_guild"},
    {"guildwar", "menu/on_guildwar"},
    {"shop", "menu/on_shop"},
    {"option", "menu/on_option"},
    {"arena", "menu/on_arena"},
    {"equip", "menu/on_inven"},
    {"quest", "menu/on_quest"},
    {"ranking", "menu/on_ranking"},
    {"friend", "menu/on_friend"},
    {"invite", "menu/on_friend"},
};

using Action = void (*)();

/// The arena's search for an opponent must not be left, so most controls ignore taps meanwhile.
Callback<> unlessSearching(Action action) {
    // The lock is read at each tap, not when the control is wired, so one wrapper serves before,
    // during and after a search.
    return [action] {
        if (!TempData::arena_progress_lock) action();
    };
}

}  // namespace

const ClipClass<FramePage> FRAME_PAGE("FramePage");

FramePage::FramePage()
    : Page("FramePage"), upper(child<StatusBar>("upper")), menu(child<TabBar>("menu")), menu_tuto(clip("menu_tuto")) {
    onTap("btn_town", &FramePage::gotoTown);
    onTap("on_town", &FramePage::gotoTown);
    wireStatusBar();
    wireTabBar();
    wireTutorialBar();

    Player& player = GameData::player;
    listen(player, &FramePage::playerUpdated);
    listenOnStage(player.ap_update_remain, &FramePage::apUpdated);
    listenOnStage(player.arena_next_remain, &FramePage::arenaUpdateBefore);
    listenOnStage(player.arena_end_remain, &FramePage::arenaUpdateAfter);
}

void FramePage::pageIn() {
    TempData::game_start = false;
    ChatLogic::login();
    WarLogic::initTimer();
    WarLogic::guildWarStatus();
    RaidLogic::initTimer();
    RaidLogic::loadRaidInfoFirst();
    RaidLogic::raidPlayerInfo();
    InterDevice::lib_init.update();

    gotoTown();
    // Called directly so that the bars show the present player without waiting for the next
    // change.
    playerUpdated();
    QuestLogic::showQuestPop();
    SoundControl::playBgm("bgm_town");
    if (GameData::player.tutorialed == 1) PlayerLogic::notice_view();
}

// A page without a row in MARKERS, such as chat, leaves the marks as they are. For a known page
// on_town is darkened first, whatever the direction; when town itself comes in, the following show
// lights it again.
void FramePage::check(std::string_view direction, std::string_view page_key) {
    const auto marker = std::ranges::find(MARKERS, page_key, &Marker::page);
    if (marker == std::end(MARKERS)) return;
    hide("on_town");
    show(marker->path, direction == "in");
}

void FramePage::up() {
    Tween::to(upper, SLIDE_FRAMES).y(RAISED_Y).ease(Ease::quartOut);
}

void FramePage::down() {
    Tween::to(upper, SLIDE_FRAMES).y(0).ease(Ease::quartOut);
}

void FramePage::tooltip_close() {
    upper.closeTooltips();
}

void FramePage::wireStatusBar() {
    // `action` is captured by value, because the reference ends with the call to wire while the
    // tap handler lives on. The tooltips close even when a running search keeps the action from
    // doing anything.
    const auto wire = [this](std::string_view control, const Callback<>& action) {
        upper.onTap(control, [this, action] {
            tooltip_close();
            action();
        });
    };
    wire("btn_logo", unlessSearching(&TabActions::town));
    wire("btn_cash", unlessSearching(&TabActions::runeShop));
    wire("btn_level", &TabActions::ranking);
    wire("chat", &TabActions::chat);
}

void FramePage::wireTabBar() {
    menu.touch_down.register_({this, &FramePage::tooltip_close});
    menu.addTab("btn_hero", unlessSearching(&TabActions::hero));
    menu.addTab("btn_adv", {});
    menu.addTab("btn_gacha", unlessSearching(&TabActions::gacha));
    menu.addTab("btn_battle", unlessSearching(&TabActions::battleWithArmy));
    menu.addTab("btn_guild", unlessSearching(&TabActions::guild));
    menu.addTab("btn_shop", unlessSearching(&TabActions::shop));
    menu.addTab("btn_guildwar", unlessSearching(&TabActions::guildWar));
    menu.addTab("btn_option", unlessSearching(&TabActions::options));
    menu.addTab("btn_arena", unlessSearching(&TabActions::arena));
    menu.addTab("btn_inven", unlessSearching(&TabActions::equipment));
    menu.addTab("btn_quest", unlessSearching(&TabActions::click));
    menu.addTab("btn_friend", unlessSearching(&TabActions::friends));
    menu.addTab("btn_ranking", [] {
        if (GameData::chk_tutorial() && !TempData::arena_progress_lock) TabActions::ranking();
    });
}

// The highlight changes before the action runs, so a tab lights even if the action then refuses
// because of the tutorial. `tab` can be kept as a view because the callers below pass string
// literals.
void FramePage::wireTutorialBar() {
    const auto wire = [this](std::string_view tab, Action action) {
        menu_tuto.onTap(cat("btn_", tab), [this, tab, action] {
            lightTutorialTab(tab == "option" ? "" : tab);
            action();
        });
    };
    wire("hero", &TabActions::hero);
    wire("adv", &TabActions::click);
    wire("gacha", &TabActions::gacha);
    wire("battle", &TabActions::battle);
    wire("quest", &TabActions::click);
    wire("guild", &TabActions::guild);
    wire("inven", &TabActions::equipment);
    wire("option", [] {
        if (GameData::chk_tutorial()) TabActions::options();
    });
}

void FramePage::gotoTown() {
    if (TempData::arena_progress_lock) return;
    TabActions::town();
    if (GameData::player.tutorialed == 0) lightTutorialTab("");
}

void FramePage::lightTutorialTab(std::string_view tab) {
    // Each mark is set to the result of the comparison, so lighting one darkens the others in the
    // same pass.
    for (const std::string_view each : TUTORIAL_TABS) menu_tuto.show(cat("on_", each), each == tab);
}

// Exactly one tab bar is visible afterwards: `menu` when `tutorialed` is 1, `menu_tuto` for any
// other value. The refill time is refreshed only on stage.
void FramePage::playerUpdated() {
    menu.visible = GameData::player.tutorialed == 1;
    menu_tuto.visible = !menu.visible;
    menu.show("mc_event", Value::getV("FlagEventView") > 0);
    upper.showPlayer(GameData::player);
    if (on_stage) apUpdated();
}

void FramePage::apUpdated() {
    upper.showRefill(GameData::player.ap_update_remain.count);
}

// Shares the arena display with arenaUpdateAfter. `arena_on` lets just one of the two draw, so the
// countdowns don't overwrite each other. A wait longer than NOTICE_SECONDS is passed on as 0; one
// equal to it is still passed unchanged.
void FramePage::arenaUpdateBefore() {
    const Player& player = GameData::player;
    if (player.tutorialed == 0 || player.arena_on) return;
    const int remain = player.arena_next_remain.count;
    menu.showArena(remain <= Player::NOTICE_SECONDS ? remain : 0, "UI_TEXT.PAGE_BATTLE.READY_TO_SKIRMISH",
                   Color::rgb(0xFFFFFF));
}

void FramePage::arenaUpdateAfter() {
    const Player& player = GameData::player;
    if (player.tutorialed == 0 || !player.arena_on) return;
    // A player who has finished this round gets 0 in place of the time left, though the arena is
    // still on.
    const int remain = player.arena_state == Player::ARENA_FINISHED ? 0 : player.arena_end_remain.count;
    menu.showArena(remain, "UI_TEXT.PAGE_BATTLE.NOW_SKIRMISH", Color::rgb(0xFF0000));
}

}  // namespace gorvane
