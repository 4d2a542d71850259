/*
 * Shows the arena as one of five panels, chosen by the state of the player's run. playerUpdated
 * reads GameData::player and TempData::arena_reward_view and calls showView, which shows one panel
 * and fills it; it runs from pageIn and again when the player reports a change. Joining, giving up
 * and collecting a reward go to ArenaLogic. A search runs on a timer, locked through TempData,
 * before it asks ArenaLogic for the fight.
 */
#include "game/display/page/bg/ArenaPage.h"

#include "game/common/data/ClockText.h"
#include "game/display/Screen.h"
#include "game/display/object/ArenaPick.h"
#include "game/display/object/ArenaRewards.h"
#include "game/display/object/ArenaWinLose.h"
#include "game/logic/ArenaLogic.h"
#include "game/logic/CashLogic.h"
#include "game/logic/TownLogic.h"
#include "quernkit/utils/DateTime.h"

namespace gorvane {
namespace {

constexpr int SEARCH_FRAMES = 130;

/// The login names the state only, so a reward left from an earlier session comes without its wins and its prize.
bool needsRunData() {
    const Player& player = GameData::player;
    return player.arena_state == Player::ARENA_FIGHTING ||
           (player.arena_state == Player::ARENA_REWARD_WAITS && player.arena_goal_win == 0);
}

void leaveForHub() {
    PageControl::load("battle_main");
}

std::string hourAndMinute(double epoch_seconds) {
    // The factor 1000 turns seconds into the milliseconds that DateTime::local takes.
    const DateTime::Local at = DateTime::local(epoch_seconds * 1000);
    return cat(TownLogic::TwoDigitInt(at.hour), ":", TownLogic::TwoDigitInt(at.minute));
}

}  // namespace

const ClipClass<ArenaPage> ARENA_PAGE("ArenaPage");

ArenaPage::ArenaPage() : Page("ArenaPage") {
    listenOnStage(GameData::player, &ArenaPage::playerUpdated);
    listenOnStage(GameData::player.arena_end_remain, &ArenaPage::arenaUpdateAfter);
    // Both exits go once a pick is made; pageIn shows them again.
    listen(child<ArenaPick>("pick").chosen, [this] { showExits(false); });

    onTap("btn_gotoBack", &leaveForHub);
    onTap("btn_giveup", &leaveForHub);
    onTap("btn_join", [] { ask(L::g("UI_TEXT.PAGE_ARENA.ARENA_JOIN_DO"), &ArenaLogic::entryJoin); });
    onTap("btn_battle", &ArenaPage::search);
    onTap("btn_reward", &ArenaLogic::reward);
    onTap("btn_end", &ArenaPage::endRun);
    onTap("btn_try", [this] {
        // Without this a later playerUpdated would bring the outlook back.
        TempData::arena_reward_view = false;
        showView("progress");
    });
}

void ArenaPage::pageIn() {
    showExits(true);
    showSearchClip(false);
    showSearching(false);
    // While the run's data is on its way the panels stay hidden; playerUpdated picks one when the
    // player changes.
    if (!needsRunData()) return playerUpdated();
    for (const char* panel : {"entry", "progress", "pick", "reward"}) hide(panel);
    ArenaLogic::requestData();
}

// A closed arena still shows a waiting reward and otherwise sends the player to the town page. In
// an open one the outlook after a fight comes first, unless the reward is already waiting; then
// the flag is dropped and the reward shown.
void ArenaPage::playerUpdated() {
    const Player& player = GameData::player;
    const int state = player.arena_state;
    if (!player.arena_on) return state == Player::ARENA_REWARD_WAITS ? showView("reward") : PageControl::loadTownPage();
    if (TempData::arena_reward_view && state != Player::ARENA_REWARD_WAITS) return showView("reward_next");
    switch (state) {
        case Player::ARENA_OUTSIDE: return showView("entry");
        // With an empty arena_list there is nothing to pick from, so the progress panel shows.
        case Player::ARENA_FIGHTING: return showView(player.arena_list.empty() ? "progress" : "pick");
        case Player::ARENA_REWARD_WAITS: TempData::arena_reward_view = false; return showView("reward");
        default: return PageControl::load("town");
    }
}

void ArenaPage::showView(std::string_view view) {
    const Player& player = GameData::player;
    for (const char* panel : {"entry", "progress", "pick", "reward", "reward_next"}) show(panel, view == panel);
    show("upper", view != "entry");
    show("mc_defeat_view", view == "progress" || view == "pick");
    setHtml("text_desc1",
            L::g("UI_TEXT.PAGE_ARENA.ARENA_BATTLE_NOTICE", player.arena_goal_lose, player.arena_goal_win));
    showScore();
    if (view == "entry") showHours();
    if (view == "pick") child<ArenaPick>("pick").deal();
    if (view == "reward") showReward();
    if (view == "reward_next") showOutlook();
}

void ArenaPage::showScore() {
    const Player& player = GameData::player;
    setText("text_count", 1.0 * player.arena_win + player.arena_lose, L::g("UI_TEXT.PAGE_ARENA.TEXT_COUNT"));
    setHtml("text_winlose", "<font color='#00539A' size='38'>", player.arena_win, "</font> ",
            L::g("UI_TEXT.PAGE_ARENA.TEXT_WIN"), "  <font color='#9F1010' size='38'>", player.arena_lose, "</font> ",
            L::g("UI_TEXT.PAGE_ARENA.TEXT_LOSE"));
    auto& losses = child<ArenaWinLose>("mc_defeat_view");
    losses.setData(player.arena_goal_lose);
    losses.setGrade(player.arena_lose);
}

void ArenaPage::showHours() {
    const Player& player = GameData::player;
    setHtml("text_arena_time", "( ", player.arena_name, " ", hourAndMinute(player.arena_start_at), "~",
            hourAndMinute(player.arena_end_at), " )");
}

void ArenaPage::showReward() {
    const Player& player = GameData::player;
    setHtml("reward/text_cur_desc", "( <font size='27' color='#e3633c'>", player.arena_win, "</font>",
            "승 달성 보상 )");
    child<ArenaRewards>("reward/strip").setData(player.arena_reward, "arena_main_reward");
}

void ArenaPage::showOutlook() {
    const Player& player = GameData::player;
    setHtml("reward_next/text_cur_desc", L::g("UI_TEXT.PAGE_ARENA.ARENA_CURRENT_REWARD", player.arena_win));
    child<ArenaRewards>("reward_next/strip").setData(player.arena_reward, "arena_main_reward");
    // The next reward shows only while none is waiting to be collected and the list has entries;
    // after 3 wins its text names 4.
    show("mc_next_reward", player.arena_state != Player::ARENA_REWARD_WAITS && !player.arena_next_reward.empty());
    setHtml("text_next_desc", L::g("UI_TEXT.PAGE_ARENA.ARENA_NEXT_REWARD", player.arena_win + 1.0));
    child<ArenaRewards>("next_strip").setData(player.arena_next_reward, "arena_next_reward");
}

void ArenaPage::showExits(bool shown) {
    show("btn_gotoBack", shown);
    show("btn_gotoFort", shown);
}

void ArenaPage::arenaUpdateAfter() {
    const int remain = GameData::player.arena_end_remain.count;
    // Leaves the last text standing when no time is left or the run is finished.
    if (remain <= 0 || GameData::player.arena_state == Player::ARENA_FINISHED) return;
    setText("text_arena_end", "투기장 종료 ", clockText(remain));
}

void ArenaPage::search() {
    // The lock is tested first, so a second tap during a search does not reach the check of action
    // points. A true answer from that check also stops the search.
    if (TempData::arena_progress_lock || CashLogic::check_ap_popup(Value::getInt("AP_ARENA"))) return;
    TempData::arena_progress_lock = true;
    showSearching(true);
    showSearchClip(true);
    after(SEARCH_FRAMES, [this] { showSearchClip(false); });
    // The fight is asked for at frame 135, 5 frames after the clip is gone, and the lock opens
    // only then.
    after(SEARCH_FRAMES + 5, [this] {
        ArenaLogic::progressBattle();
        showSearching(false);
        TempData::arena_progress_lock = false;
    });
}

void ArenaPage::showSearching(bool searching) {
    show("challenge", !searching);
    show("btn_battle", !searching);
    setHtml("text_msg",
            L::g(searching ? "UI_TEXT.PAGE_ARENA.ARENA_RESULT_SERCHING" : "UI_TEXT.PAGE_ARENA.ARENA_BATTLE_READY"));
}

// Going back is barred while the countdown plays; hiding it rewinds the clip to frame 1 and brings
// the button back.
void ArenaPage::showSearchClip(bool shown) {
    show("btn_gotoBack", !shown);
    Clip& countdown = clip("mc_countdown");
    countdown.visible = shown;
    shown ? countdown.gotoAndPlay(1) : countdown.gotoAndStop(1);
}

void ArenaPage::endRun() {
    // Dropped before the question, so the outlook does not return with the next player update even
    // if the answer is no.
    TempData::arena_reward_view = false;
    if (GameData::player.arena_state == Player::ARENA_REWARD_WAITS) return showView("reward");
    ask(L::g("UI_TEXT.PAGE_ARENA.ARENA_SURRENDER"), &ArenaLogic::progressGiveup);
}

}  // namespace gorvane
