/*
 * Shows the current raid: its boss and hit points, three leaders, the log of hits and two
 * countdowns. Entering asks RaidLogic for news, and the raid_update timer repeats the request
 * until pageOut stops it. Changes of the player or of RaidLogic::main_updater lead to raidUpdate,
 * which redraws from GameData::raid or goes back to battle_main when there is no raid. The
 * countdowns also have listeners of their own, so a tick does not redraw the whole page.
 */
#include "game/display/page/bg/RaidPage.h"

#include "game/common/data/ClockText.h"
#include "game/common/data/ImageResource.h"
#include "game/data/BattlePlayer.h"
#include "game/data/base/RaidBase.h"
#include "game/data/model/HeroModel.h"
#include "game/data/model/PlayerRaid.h"
#include "game/data/model/RaidLog.h"
#include "game/display/Screen.h"
#include "game/display/object/HeroPort.h"
#include "game/display/object/SupportGrade.h"
#include "game/display/popup/battle/BattleVsPopup.h"
#include "game/logic/RaidLogic.h"
#include "game/logic/TownLogic.h"
#include "quernkit/utils/DateTime.h"

namespace gorvane {
namespace {

constexpr int REFRESH_SECONDS = 10;
constexpr int BOSS_LEVEL = 99;

bool bossIsAlive() {
    return GameData::raid.chk_progress() == RaidBase::BOSS_ALIVE;
}

void challengeBoss() {
    GameData::raid.setBoss();
    // The opponent is read only after setBoss; if there is none, the tap does nothing.
    if (GameData::raid.battle_boss) BattleVsPopup::open(GameData::raid.battle_boss, BattleVsPopup::Opponent::npc);
}

void openRanking() {
    if (GameData::raid.id > 0) RaidLogic::requestRaidRankingPopup();
}

std::string describe(const RaidLog& hit) {
    // The log keeps seconds, while the conversion takes milliseconds.
    const DateTime::Local at = DateTime::local(hit.time * 1000);
    // The result is shown as HTML, so the name is escaped; otherwise a name such as a<b could
    // upset the log.
    return L::g("UI_TEXT.PAGE_RAID.RAID_STATUS", escapeHtml(hit.name), Numeric::commaInt(hit.point),
                TownLogic::TwoDigitInt(at.hour), TownLogic::TwoDigitInt(at.minute), TownLogic::TwoDigitInt(at.second));
}

}  // namespace

const ClipClass<RaidPage> RAID_PAGE("RaidPage");

RaidPage::RaidPage() : Page("RaidPage"), picture_(child<Container>("boss_image").add<Bitmap>()) {
    listenOnStage(GameData::player, &RaidPage::raidUpdate);
    listenOnStage(RaidLogic::main_updater, &RaidPage::raidUpdate);
    listenOnStage(GameData::player_raid.start_remain, &RaidPage::updateRaidCoolTime);
    listen(GameData::raid.update_remain, &RaidPage::remainTimeView);
    listen(raid_update.complete, &RaidPage::refresh);

    onTap("btn_gotoBack", &RaidPage::onBackButton);
    onTap("btn_refresh", &RaidLogic::raidMainInfo);
    onTap("btn_rank", &openRanking);
    onTap("btn_raid", &challengeBoss);
}

void RaidPage::pageIn() {
    // Keeps an earlier boss out of sight until raidUpdate has one to show.
    hide("boss_image");
    TempData::raid_battle_in_state = false;
    refresh();
    RaidLogic::raidPlayerInfo();
}

void RaidPage::pageOut() {
    // Without this the timer would run out and go on sending requests after the page has been
    // left.
    raid_update.tickOff();
}

void RaidPage::onBackButton() {
    PageControl::load("battle_main");
}

// Keeps itself going: when the count of 10 seconds ends, complete calls this again. A tap on
// btn_refresh only sends the request and leaves the running count as it is.
void RaidPage::refresh() {
    RaidLogic::raidMainInfo();
    raid_update.setCount(REFRESH_SECONDS);
}

void RaidPage::raidUpdate() {
    const RaidBase& raid = GameData::raid;
    // Both marks are cleared first, because showPhase shows at most one and hides neither.
    hide("mc_success");
    hide("mc_fail");
    if (raid.id <= 0) return PageControl::load("battle_main");

    // A missing boss id or an unknown model gives null. The boss parts are then hidden together
    // and the rest of the page is left as it was.
    const HeroModelPtr boss = raid.boss_id > 0 ? GameData::getHeroModel(raid.boss_id) : nullptr;
    for (const char* part : {"boss_image", "support_text", "support_grade"}) show(part, boss != nullptr);
    if (!boss) return;

    showBoss(*boss);
    showPhase();
    remainTimeView();
    updateRaidCoolTime();
    setText("text_notice", raid.event_notice);
    show("mc_hp");
    setText("text_hp", raid.getCurHp(), "%");
    setGauge("bar_hp", raid.getCurHp(), 100);
    showLeader(1, raid.rank1);
    showLeader(2, raid.rank2);
    showLeader(3, raid.rank3);
    setText("text_rp", GameData::player_raid.rp, "/", GameData::player_raid.max_rp);
    showLog();
}

void RaidPage::showBoss(const HeroModel& boss) {
    // Stored before the request so that the callback can compare. If the boss changes from image
    // 12 to 15 during loading, a late 12 no longer matches and is dropped.
    image_ = boss.image;
    const auto arrived = [this, image = image_](const BitmapPtr& picture) {
        if (image == image_) picture_.data = picture;
    };
    ImageResource::request("hero_big", image_, {this, arrived}, "png");
    child<SupportGrade>("support_grade").setData(boss.grade);
    setText("support_text", "Lv.", BOSS_LEVEL);
    show("mc_god");
    setFrame("mc_god", boss.god);
}

void RaidPage::showPhase() {
    if (GameData::raid.chk_progress() == RaidBase::NOTHING) return;
    if (bossIsAlive()) return setText("text_msg", L::g("UI_TEXT.PAGE_RAID.RAID_START"));
    // The keys speak of the boss's victory and defeat.
    const bool survived = GameData::raid.event_hp > 0;
    // Seen from the players' side: 5 hit points left show mc_fail, and 0 shows mc_success.
    show(survived ? "mc_fail" : "mc_success");
    setText("text_msg", L::g(survived ? "UI_TEXT.PAGE_RAID.RAID_VICTORY" : "UI_TEXT.PAGE_RAID.RAID_DEFEAT"));
}

void RaidPage::showLeader(int rank, const BattlePlayerPtr& leader) {
    // A place may be vacant; its clip is hidden and the details are skipped, since there is
    // nothing to read.
    show(cat("leader", rank), leader != nullptr);
    if (!leader) return;
    child<HeroPort>(cat("port", rank)).setData(leader->image, 0, HeroPort::SMALL, leader->image_grade);
    setText(cat("rank_level", rank), leader->level);
    setText(cat("rank_name", rank), leader->name);
    setText(cat("rank_guild", rank), "[", leader->guild_name, "]");
    // Without a guild the text would be a bare pair of brackets, so it is hidden.
    show(cat("rank_guild", rank), !leader->guild_name.empty());
}

void RaidPage::showLog() {
    std::string html;
    if (const auto& hits = GameData::raid.log_list) {
        for (const auto& hit : *hits) html += describe(*hit);
    }
    // Also set when there is no log, so that the empty text clears the former lines.
    setHtml("mc_log/text_msg", html);
}

void RaidPage::remainTimeView() {
    // This can be called while the page is off the stage, as its listener on update_remain is not
    // tied to it; on_stage keeps the clock hidden then.
    show("mc_remain", on_stage && bossIsAlive());
    setText("mc_remain/text_remain", clockText(GameData::raid.update_remain.count));
}

void RaidPage::updateRaidCoolTime() {
    const int remain = GameData::player_raid.start_remain.count;
    // A count still running is not enough: once the boss is no longer alive, the waiting time is
    // hidden too.
    show("mc_cooltime", bossIsAlive() && remain > 0);
    setText("mc_cooltime/text_remain", remain);
}

}  // namespace gorvane
