/*
 * Shows the guild's record and the stage of its present war, with buttons to the war list, the map
 * and the result. Entering the page fills it through playerUpdated, which ends in warRemainView;
 * later the countdown and the war record refresh only the war part, while a change of the player
 * refreshes both. The page keeps no copy of these values, so each redraw reads GameData and
 * GuildLogic again.
 */
#include "game/display/page/bg/GuildWarRewardPage.h"

#include "game/common/data/ClockText.h"
#include "game/data/base/WarBase.h"
#include "game/display/Screen.h"
#include "game/logic/GuildLogic.h"
#include "game/logic/WarLogic.h"

namespace gorvane {
namespace {

// The values serve as frame numbers of mc_state, so they start at 1 and their order must match the
// clip.
enum View { NO_WAR = 1, BEFORE, ON_WAR, VICTORY, DEFEAT, UNKNOWN };

// A finished war is a victory only when getWin() is above 0, so 0 shows as DEFEAT. A state text
// other than the three compared here gives UNKNOWN.
View viewOf(const WarBase& war) {
    if (war.id <= 0) return NO_WAR;
    if (war.state == "After") return war.getWin() > 0 ? VICTORY : DEFEAT;
    return war.state == "Before" ? BEFORE : war.state == "OnWar" ? ON_WAR : UNKNOWN;
}

}  // namespace

const ClipClass<GuildWarRewardPage> GUILD_WAR_REWARD_PAGE("GuildWarRewardPage");

GuildWarRewardPage::GuildWarRewardPage() : Page("GuildWarRewardPage") {
    onTap("btn_war", &WarLogic::warGuildList);
    onTap("btn_join", [] { PageControl::load("guildwar_map"); });
    onTap("btn_gotoBack", [] { PageControl::load("battle_main"); });
    onTap("btn_view_result",
          [] { GameData::cur_war.id > 0 ? WarLogic::warInfo() : tell("UI_TEXT.PAGE_GUILDWAR.NOT_IN_GUILDWAR"); });

    listenOnStage(GameData::cur_war.update_remain, &GuildWarRewardPage::warRemainView);
    listenOnStage(GameData::cur_war, &GuildWarRewardPage::warRemainView);
    listenOnStage(GameData::player, &GuildWarRewardPage::playerUpdated);
}

void GuildWarRewardPage::pageIn() {
    GameData::cur_war.clearChk();
    playerUpdated();
    // The list is asked for only while there is a war to list.
    if (GameData::cur_war.id > 0) WarLogic::loadWarList();
}

void GuildWarRewardPage::onBackButton() {
    PageControl::load("town");
}

void GuildWarRewardPage::playerUpdated() {
    const Guild& guild = GuildLogic::guild;
    setText("text_guild_short", "[", guild.shortcut, "]");
    setText("text_guild_name", guild.name);
    setText("text_member", guild.member, "/", guild.max_member);
    setText("text_win", L::g("UI_TEXT.PAGE_GUILDWAR.GUILDWAR_HISTORY", Numeric::commaInt(guild.win),
                             Numeric::commaInt(guild.lose)));
    setText("text_rank", Numeric::commaInt(guild.rank));
    setText("text_info_reward1", Numeric::commaInt(GuildLogic::playerGuild.acc_war));
    setText("text_info_reward2", Numeric::commaInt(GuildLogic::playerGuild.acc_war_kill));
    setText("text_remain", GameData::guildwar_time);
    warRemainView();
}

void GuildWarRewardPage::warRemainView() {
    const Guild& guild = GuildLogic::guild;
    const int count = GameData::cur_war.update_remain.count;
    setFrame("mc_state", viewOf(GameData::cur_war));
    setText("text_pre1", L::g("UI_TEXT.PAGE_GUILDWAR.GUILDWAR_TODAY", guild.declare_count, guild.declare_max_count));
    // At 0 this text changes to a waiting notice, while text_top2 goes on showing the clock.
    setText("text_join2", count > 0 ? clockText(count) : L::g("UI_TEXT.PAGE_GUILDWAR.GUILDWAR_WAIT2"));
    setText("text_top2", clockText(count));
}

}  // namespace gorvane
