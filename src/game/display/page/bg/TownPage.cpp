/*
 * Shows the town and routes taps on it to other pages and popups. The constructor wires the taps
 * and ties the update methods to their sources: the player, the countdowns and the quest updater.
 * Those methods take no arguments but reread the shared game state, so they can be repeated.
 * pageIn runs them itself so that the page doesn't wait for a first change, then starts two movies
 * and, once the tutorial flag is set, hands out rewards.
 */
#include "game/display/page/bg/TownPage.h"

#include "game/Setting.h"
#include "game/common/InterDevice.h"
#include "game/common/data/ClockText.h"
#include "game/data/base/BuildBase.h"
#include "game/data/base/RaidBase.h"
#include "game/data/base/ResearchBase.h"
#include "game/data/base/WarBase.h"
#include "game/data/define/ConstString.h"
#include "game/data/model/EventModel.h"
#include "game/display/Screen.h"
#include "game/display/object/QuestPanel.h"
#include "game/display/object/WorkMark.h"
#include "game/display/page/top/FramePage.h"
#include "game/display/popup/HeroHallPopup.h"
#include "game/display/popup/OptionPopup.h"
#include "game/display/popup/StoreHousePopup.h"
#include "game/logic/CashLogic.h"
#include "game/logic/PlayerLogic.h"
#include "game/logic/QuestLogic.h"

namespace gorvane {
namespace {

struct Building {
    std::string_view clip;
    std::string_view key;
};

// The keys are lookup names for getBuildGrade and getBuildLevel, not display text, so they must
// not be translated.
constexpr Building BUILDINGS[] = {
    {"mc_build", "건설기지"},  {"mc_mine", "생산기지"}, {"mc_storehouse", "저장고"}, {"mc_hero", "영웅의전당"},
    {"mc_research", "연구소"}, {"mc_fort", "요새"},     {"mc_shrine", "신전"},
};

void loadAfterTutorial(std::string_view page) {
    if (GameData::chk_tutorial()) PageControl::load(page);
}

template <class Dialog>
void openAfterTutorial() {
    if (GameData::chk_tutorial()) PopupControl::open<Dialog>();
}

// Without an army the player gets a message and stays in town.
void enterLabyrinth() {
    if (!GameData::player.chkArmy()) return tell("UI_TEXT.COMST_MESSAGE.not_deploy_unit");
    PageControl::load("taros");
}

/// The day's attendance reward and any gifts that wait.
void greet(const Player& player) {
    if (player.can_attendance > 0) {
        InterDevice::call_googlegames_unlock_achievement.updateWithParam(Setting::ACHIEVEMENT_ATTENDANCE);
        PlayerLogic::doAttendance();
    }
    if (player.chocolate_state > 0) CashLogic::doChocolateChk();
}

// The text is written even while the badge is hidden, so it is current when the badge appears.
void showCountdown(Clip& badge, bool shown, int remain) {
    badge.visible = shown;
    badge.setText("text_remain", "(", clockText(remain), ")");
}

}  // namespace

const ClipClass<TownPage> TOWN_PAGE("TownPage");

TownPage::TownPage() : Page("TownPage") {
    wireBuildings();
    wireButtons();
    hide("mc_shrine/mc_build_level");

    Player& player = GameData::player;
    listenOnStage(player, &TownPage::playerUpdated);
    listenOnStage(player.build_remain, &TownPage::buildUpdated);
    listenOnStage(player.research_remain, &TownPage::researchUpdated);
    listenOnStage(player.tgold_update_remain, &TownPage::mineUpdated);
    listenOnStage(player.tmana_update_remain, &TownPage::mineUpdated);
    listenOnStage(QuestLogic::quest_updater, &TownPage::questUpdated);
    listenOnStage(GameData::cur_war.update_remain, &TownPage::warUpdated);
    listenOnStage(GameData::raid.update_remain, &TownPage::raidUpdated);
}

void TownPage::pageIn() {
    TempData::arena_progress_lock = false;
    playerUpdated();
    questUpdated();
    raidUpdated();
    warUpdated();
    playFortMovie();
    playHeroMovie();
    TempData::deploy_state = 0;
    // Rewards come last, after the page has been brought up to date.
    if (GameData::player.tutorialed == 1) greet(GameData::player);
}

void TownPage::wireBuildings() {
    // The tap handler copies the plain function pointer, because it runs long after this function
    // has returned. Handlers passed here therefore can't capture anything.
    const auto wire = [this](std::string_view building, void (*enter)()) {
        onTap(building, [enter] {
            SoundControl::play("town_object");
            enter();
        });
    };
    // These four load their page without asking chk_tutorial; the next three ask it first, and
    // btn_altar checks for an army instead.
    wire("btn_build", [] { PageControl::load("build"); });
    wire("btn_mine", [] { PageControl::load("mine"); });
    wire("btn_fort", [] { PageControl::load("fort"); });
    wire("btn_shrine", [] { PageControl::load("shrine_new"); });
    wire("btn_research", [] { loadAfterTutorial("research"); });
    wire("btn_summon", &openAfterTutorial<StoreHousePopup>);
    wire("btn_hero", &openAfterTutorial<HeroHallPopup>);
    wire("btn_altar", &enterLabyrinth);
}

void TownPage::wireButtons() {
    onTap("mc_mail", [] { loadAfterTutorial("mail"); });
    onTap("btn_shop", [] { loadAfterTutorial("shop"); });
    onTap("btn_option", [] { PopupControl::open<OptionPopup>(); });
    onTap("btn_attendance", &PlayerLogic::doAttendance);
    onTap("btn_event_normal", &PlayerLogic::showWebViewEvent);
    onTap("btn_protect", [this] { show("mc_detail", !child("mc_detail").visible); });
    onTap("", [] { PageControl::call("frame", &FramePage::tooltip_close); });
}

// A player change can touch work, stores, protection, buildings and mail alike, so all of them are
// redrawn. This also closes the protection details if they were open.
void TownPage::playerUpdated() {
    buildUpdated();
    researchUpdated();
    mineUpdated();
    show("mc_protect", GameData::player.getOnBattleRemain() > 0);
    hide("mc_detail");
    show("mc_dungeon_event", GameData::event.id > 0);
    showBuildings();
    showMailbox();
}

// A build_id of 0 means that nothing is being built. The mark is hidden before the early return,
// so finished work doesn't leave a stale one.
void TownPage::buildUpdated() {
    const Player& player = GameData::player;
    const BuildBasePtr model = player.build_id != 0 ? GameData::getBuild(player.build_id) : nullptr;
    auto& mark = child<WorkMark>("mark_build");
    mark.visible = model != nullptr;
    if (!model) return;
    // The mark gets the level being worked towards: a building at level 4 is passed as 5.
    mark.setData(model->name, model->level + 1, player.build_remain.count, model->getNextTime(),
                 "UI_TEXT.TOWN.UPGRADE_COMPLETE");
}

// Works as buildUpdated does, with research_id, its own countdown and its own completion text.
void TownPage::researchUpdated() {
    const Player& player = GameData::player;
    const ResearchBasePtr model = player.research_id != 0 ? GameData::getResearch(player.research_id) : nullptr;
    auto& mark = child<WorkMark>("mark_research");
    mark.visible = model != nullptr;
    if (!model) return;
    mark.setData(model->name, model->level + 1, player.research_remain.count, model->getNextTime(),
                 "UI_TEXT.TOWN.RESEARCH_COMPLETE");
}

void TownPage::questUpdated() {
    TempData::open_quest = nullptr;
    child<QuestPanel>("quest_sprite").update();
}

void TownPage::mineUpdated() {
    const Player& player = GameData::player;
    // One full store is enough: gold at 500 of 500 raises the mark even if mana is at 0.
    show("mc_exclamation", player.tgold >= player.max_tgold || player.tmana >= player.max_tmana);
}

void TownPage::raidUpdated() {
    const RaidBase& raid = GameData::raid;
    const int remain = raid.update_remain.count;
    // Announces a boss that is next in line, but only within the last NOTICE_SECONDS before it
    // arrives.
    const bool coming = raid.event_type != "boss" && raid.next_type == "boss" && remain <= Player::NOTICE_SECONDS;
    // A boss killed early has event_hp at 0, so its badge goes although the clock still runs
    // towards boss_end.
    const bool standing = raid.event_type == "boss" && raid.next_type == "boss_end" && raid.event_hp > 0;
    // Frame 2 marks a boss on its way. Frame 1 serves both a standing boss and the hidden badge.
    setFrame("mc_raid_status", coming ? 2 : 1);
    showCountdown(clip("mc_raid_status"), raid.id > 0 && (coming || standing), remain);
}

void TownPage::warUpdated() {
    const WarBase& war = GameData::cur_war;
    showCountdown(clip("mc_guild_status"), war.id > 0 && war.state == "OnWar", war.update_remain.count);
}

void TownPage::showBuildings() {
    for (const Building& building : BUILDINGS) {
        Clip& lot = clip(building.clip);
        // The building's grade is used directly as the frame number, so the clip needs a frame for
        // each grade.
        lot.gotoAndStop(GameData::getBuildGrade(building.key));
        lot.setHtml("text_level", ConstString::pre_level_str, GameData::getBuildLevel(building.key));
    }
}

void TownPage::showMailbox() {
    // Adding in double keeps two large counts from overflowing an integer.
    const double unread = static_cast<double>(GameData::player.unread_mail) + GameData::player.unread_record;
    Clip& mailbox = clip("mc_mailbox_ani");
    // Going back to frame 1 first stops an animation left over from earlier unread mail; it plays
    // again only if something is unread.
    mailbox.gotoAndStop(1);
    if (unread > 0) mailbox.play();
    mailbox.setText("text_record_count", unread);
}

}  // namespace gorvane
