/*
 * Sends the player to the arena, the war, the raid or the battle map, and keeps a status line for
 * each. The enter functions check the conditions for going in and otherwise mostly tell the player
 * why not. pageIn draws everything but the arena countdown, and afterwards the timers redraw their
 * own parts. The two arena listeners share one marker, with arena_on deciding which of them may
 * write to it.
 */
#include "game/display/page/bg/BattleMainPage.h"

#include <algorithm>

#include "game/common/data/ClockText.h"
#include "game/data/base/RaidBase.h"
#include "game/data/base/WarBase.h"
#include "game/data/model/PlayerRaid.h"
#include "game/display/Screen.h"
#include "game/logic/WarLogic.h"

namespace gorvane {
namespace {

void enterArena() {
    const Player& player = GameData::player;
    if (TempData::arena_progress_lock) return;
    if (player.level < Value::getV("ValueLevelArena")) {
        return showMessage(cat(Value::getV("ValueLevelArena"), "레벨이상부터\n", "입장 가능합니다."));
    }
    // While the arena is on, any state but finished may enter. While it is off, the page opens
    // just for a reward still waiting. So a player who has finished is told so during the season,
    // and one with nothing to collect is told the arena is closed.
    if (player.arena_on ? player.arena_state != Player::ARENA_FINISHED
                        : player.arena_state == Player::ARENA_REWARD_WAITS) {
        PageControl::load("arena");
    } else {
        tell(player.arena_on ? "UI_TEXT.PAGE_BATTLE.ALREADY_DONE" : "UI_TEXT.PAGE_BATTLE_MAIN.ARENA_CLOSED");
    }
    SoundControl::play("click");
}

void enterWar() {
    if (GameData::player.guild_id <= 0) return tell("UI_TEXT.PAGE_BATTLE_MAIN.NOT_IN_GUILD");
    PageControl::load("guildwar_main");
}

// A raid that has yet to see its first boss counts as closed, while the wait for a next boss does
// not.
void enterRaid() {
    const int progress = GameData::raid.chk_progress();
    if (progress <= RaidBase::NOTHING || progress == RaidBase::FIRST_BOSS_SOON) {
        return tell("UI_TEXT.PAGE_BATTLE_MAIN.RAID_CLOSED");
    }
    PageControl::load("raid");
}

// The language is looked up inside the lambda, at each tap, so a change made after the page was
// built still counts.
auto unlessEnglish(void (*enter)()) {
    return [enter] { L::l == "en" ? showMessage("Update Coming.") : enter(); };
}

}  // namespace

const ClipClass<BattleMainPage> BATTLE_MAIN_PAGE("BattleMainPage");

BattleMainPage::BattleMainPage() : Page("BattleMainPage") {
    onTap("btn_rank", [] { PageControl::load("battle_map"); });
    onTap("btn_arena", unlessEnglish(&enterArena));
    onTap("btn_guildwar", unlessEnglish(&enterWar));
    onTap("btn_raid", unlessEnglish(&enterRaid));

    listenOnStage(GameData::cur_war, &BattleMainPage::warRemainView);
    listenOnStage(GameData::cur_war.update_remain, &BattleMainPage::warRemainView);
    listenOnStage(GameData::raid.update_remain, &BattleMainPage::raidStatusView);
    listenOnStage(GameData::player.arena_next_remain, &BattleMainPage::arenaUpdateBefore);
    listenOnStage(GameData::player.arena_end_remain, &BattleMainPage::arenaUpdateAfter);
    setText("mc_event/text_desc", GameData::battle_notice);
}

void BattleMainPage::pageIn() {
    GameData::cur_war.clearChk();
    WarLogic::reloadWar();
    playerUpdated();
}

void BattleMainPage::onBackButton() {
    PageControl::load("town");
}

// Public, so it may be called while the page is off stage. It then does nothing, and the next
// pageIn calls it again.
void BattleMainPage::playerUpdated() {
    if (!on_stage) return;
    setText("text_rank", L::g("UI_TEXT.PAGE_BATTLE_MAIN.BATTLE_RANKING", Numeric::commaInt(GameData::player_rank)));
    setText("text_arena", GameData::arena_time);
    show("mc_event", Value::getV("FlagEventViewMain") > 0);
    warRemainView();
    raidStatusView();
}

void BattleMainPage::warRemainView() {
    const WarBase& war = GameData::cur_war;
    show("mc_guildwar", war.id > 0);
    // The position in the list gives the frame: Before is 2, OnWar 3 and After 4. Any other state
    // leaves the frame as it was, so the order here must follow the clip.
    for (int frame = 2; const char* state : {"Before", "OnWar", "After"}) {
        if (war.state == state) setFrame("mc_guildwar", frame);
        ++frame;
    }
    setText("text_guildwar", clockText(war.update_remain.count));
}

void BattleMainPage::raidStatusView() {
    const int progress = GameData::raid.chk_progress();
    show("mc_raid_status", progress > RaidBase::NOTHING);
    // Progress doubles as the frame number; values past NEXT_BOSS_SOON share its frame.
    setFrame("mc_raid_status", std::min<int>(progress, RaidBase::NEXT_BOSS_SOON));
    show("mc_rp", progress == RaidBase::BOSS_ALIVE || progress == RaidBase::PHASE_OVER);
    setText("text_rp", GameData::player_raid.rp, "/", GameData::player_raid.max_rp);
}

// Yields to arenaUpdateAfter once the arena is on, so the two timers never fight over the marker.
// The countdown stays hidden until NOTICE_SECONDS or less remain.
void BattleMainPage::arenaUpdateBefore() {
    if (GameData::player.arena_on) return;
    const int count = GameData::player.arena_next_remain.count;
    showArenaCountdown(count <= Player::NOTICE_SECONDS, count, "UI_TEXT.PAGE_BATTLE.READY_TO_SKIRMISH",
                       Color::rgb(0xFFFFFF));
}

void BattleMainPage::arenaUpdateAfter() {
    const Player& player = GameData::player;
    if (!player.arena_on) return;
    showArenaCountdown(player.arena_state != Player::ARENA_FINISHED, player.arena_end_remain.count,
                       "UI_TEXT.PAGE_BATTLE.NOW_SKIRMISH", Color::rgb(0xFF0000));
}

// Label and clock take turns in a five-second cycle, driven by the count itself: at 14, 13 and 12
// the remainder is 4, 3 and 2 and the time shows; at 11 and 10 it is 1 and 0 and the label shows.
// At zero the marker is hidden.
void BattleMainPage::showArenaCountdown(bool shown, int count, std::string_view label_key, Color color) {
    if (GameData::player.tutorialed == 0) return;
    show("mc_arena_remain", shown && count > 0);
    setText("mc_arena_remain/text_remain", count % 5 < 2 ? L::g(label_key) : clockText(count));
    text("mc_arena_remain/text_remain").setColor(color);
}

}  // namespace gorvane
