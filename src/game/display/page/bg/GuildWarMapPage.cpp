/*
 * Shows the defenders of the current war as tappable markers, with the attack count, both sides'
 * remaining numbers and a ticker of fights. While the page is open, war_update asks for fresh data
 * every ten seconds; a change in cur_war then redraws markers and texts. The war's own countdown
 * also redraws the texts, but not the markers. pageOut stops the polling.
 */
#include "game/display/page/bg/GuildWarMapPage.h"

#include "game/common/data/ClockText.h"
#include "game/data/BattlePlayer.h"
#include "game/data/base/WarBase.h"
#include "game/data/model/WarBattle.h"
#include "game/data/model/WarPlayer.h"
#include "game/display/Screen.h"
#include "game/display/listitem/GuildWarListItem.h"
#include "game/display/popup/battle/BattleVsPopup.h"
#include "game/logic/GuildLogic.h"
#include "game/logic/WarLogic.h"

namespace gorvane {
namespace {

constexpr int REFRESH_SECONDS = 10;

// Beaten and waiting defenders are turned away with a message; any other state leads on to the
// fight popup.
void attack(const BattlePlayerPtr& defender) {
    if (defender->war_state == WarBase::BEATEN) return tell("UI_TEXT.PAGE_GUILDWAR_MAP.ALREADY_DEFEATED");
    if (defender->war_state == WarBase::WAITING) return tell("UI_TEXT.PAGE_GUILDWAR_MAP.WAIT_TO_BATTLE");
    SoundControl::play("select_enemy");
    BattleVsPopup::open(defender, BattleVsPopup::Opponent::war_defender);
}

// Tells one fight as ticker markup. The attacker is ours when both tests agree: the declaring
// guild attacked and it is the player's, or the other guild attacked and the player's is not the
// declaring one. Ours is blue, theirs red. If the defender has nothing left, the knock-out line
// goes in front of the attack line.
std::string tickerLines(const WarBase& war, const WarBattle& fight) {
    const bool by_src = fight.byDeclaringGuild();
    const bool ours = by_src == (war.src == GameData::player.guild_id);
    const std::string time = timeOfDayText(fight.create_at);
    // Tags and names are escaped here because the result goes to setHtml.
    const std::string defending_tag = escapeHtml(by_src ? war.target_short : war.src_short);
    const std::string defender = escapeHtml(fight.target_name);
    const std::string knock_out =
        L::g("UI_TEXT.PAGE_GUILDWAR_MAP.BROADCAST_2", escapeHtml(by_src ? war.target_name : war.src_name),
             defending_tag, defender, time);
    return (fight.left_amount <= 0 ? knock_out : "") + L::g("UI_TEXT.PAGE_GUILDWAR_MAP.BROADCAST_1",
                                                            ours ? "#00d2ff" : "#ff1e1e",
                                                            escapeHtml(by_src ? war.src_short : war.target_short),
                                                            escapeHtml(fight.src_name), defending_tag, defender, time);
}

}  // namespace

const ClipClass<GuildWarMapPage> GUILD_WAR_MAP_PAGE("GuildWarMapPage");

GuildWarMapPage::GuildWarMapPage() : Page("GuildWarMapPage") {
    for (int idx = 1; idx <= WarBase::SLOT_COUNT; ++idx) {
        const std::string marker = cat("marker", idx);
        // The marker's name is captured and its model looked up at the tap, so the fight is with
        // the defender shown at that moment.
        onTap(marker, [this, marker] { attack(child<GuildWarListItem>(marker).model); });
    }
    onTap("btn_refresh", &WarLogic::reloadOnWar);
    onTap("btn_progress", &WarLogic::warInfo);

    listenOnStage(GameData::cur_war.update_remain, &GuildWarMapPage::warRemainView);
    listenOnStage(GameData::cur_war, &GuildWarMapPage::warRemainView);
    listenOnStage(GameData::cur_war, &GuildWarMapPage::battleListUpdate);
    // The timer rearms itself after each reload request, so the polling goes on until pageOut
    // ticks it off.
    listen(war_update.complete, [this] {
        WarLogic::reloadOnWar();
        war_update.setCount(REFRESH_SECONDS);
    });
}

void GuildWarMapPage::pageIn() {
    TempData::guildwar_in_state = false;
    // Defenders already held are drawn at once; otherwise the list is loaded first.
    GameData::cur_war.hasDefenders() ? battleListUpdate() : WarLogic::loadWarList();
    war_update.setCount(REFRESH_SECONDS);
}

void GuildWarMapPage::pageOut() {
    war_update.tickOff();
}

void GuildWarMapPage::battleListUpdate() {
    // Without defenders the markers keep what they last showed.
    if (!GameData::cur_war.hasDefenders()) return;
    const WarBase::DefenderList defenders = GameData::cur_war.getBattleList();
    for (int idx = 1; idx <= WarBase::SLOT_COUNT; ++idx) {
        auto& marker = child<GuildWarListItem>(cat("marker", idx));
        // Slot 1 shows defenders[0]; slots beyond the end of the list are hidden.
        marker.visible = idx <= std::ssize(defenders);
        if (marker.visible) marker.setDataBattle(defenders[idx - 1], true, idx);
    }
    setText("text_count", "");
}

void GuildWarMapPage::warRemainView() {
    WarBase& war = GameData::cur_war;
    war.chkRemain();
    const int allowed = GuildLogic::guild.war_left_attack_count;
    // Without an own war player the full allowance stands in for the attacks left, so an allowance
    // of 3 reads 3/3.
    setText("text_count", war.own_war_player ? war.own_war_player->left_attack : allowed, "/", allowed);
    setText("text_swin", war.getAllyRemain());
    setText("text_twin", war.getEnemyRemain());
    setText("text_remain", clockText(war.update_remain.count));

    // Rebuilt in full on each call, in the order of the battle list, so no line is added twice.
    std::string ticker;
    for (const auto& fight : war.war_cur_battle_list) ticker += tickerLines(war, *fight);
    setHtml("text_msg", ticker);
}

}  // namespace gorvane
