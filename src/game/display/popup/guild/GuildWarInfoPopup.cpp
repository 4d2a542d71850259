/*
 * Shows the guild war in two lists under one header. Picking a tab decides which list is visible,
 * fills it from the current war and scrolls it to the top. The header is redrawn on each tab
 * change and on both war signals, without touching the lists.
 */
#include "game/display/popup/guild/GuildWarInfoPopup.h"

#include "game/common/data/ClockText.h"
#include "game/data/base/WarBase.h"
#include "game/display/Screen.h"

namespace gorvane {

GuildWarInfoPopup::GuildWarInfoPopup() : Popup("GuildWarInfoPopup") {
    tab.addItem("atk", child("mc_arank_selected"), child("btn_atk"));
    tab.addItem("reward", child("mc_reward_selected"), child("btn_reward"));
    tab.addItem("def", child("mc_def_selected"), child("btn_def"));
    tab.addItem("record", child("mc_record_selected"), child("btn_record"));
    onTap("btn_ok", &GuildWarInfoPopup::closePopup);
    listen(GameData::cur_war.update_remain, &GuildWarInfoPopup::showHeader);
    listen(GameData::cur_war, &GuildWarInfoPopup::showHeader);
    tab.ready({this, &GuildWarInfoPopup::showTab});
}

void GuildWarInfoPopup::showTab(const std::string& cur_key) {
    using enum GuildWarRankListItem::Mode;
    const WarBase& war = GameData::cur_war;
    const bool records = cur_key == "record";
    show("mc_top", !records);
    show("ranking", !records);
    show("records", records);
    if (records) {
        scroll2.show(war.war_battle_list, &GuildWarRecordListItem::setData);
        scroll2.scroll.gotoTop();
    } else {
        // The mode picks the frame of the top part and the list to show, and is passed on to each
        // row. A key other than atk and reward ends up as DEFENCE.
        const auto mode = cur_key == "atk" ? ATTACK : cur_key == "reward" ? REWARD : DEFENCE;
        setFrame("mc_top", mode);
        scroll1.show(mode == ATTACK   ? war.war_player_list
                     : mode == REWARD ? war.reward_list
                                      : war.def_list,
                     [mode](GuildWarRankListItem& row, const auto& player) { row.setData(*player, mode); });
        scroll1.scroll.gotoTop();
    }
    // showHeader only turns result marks on, so they must be cleared here first.
    for (const char* mark : {"mc_swin", "mc_slose", "mc_twin", "mc_tlose"}) hide(mark);
    showHeader();
}

void GuildWarInfoPopup::showHeader() {
    WarBase& war = GameData::cur_war;
    // This runs before the counts and the clock are read, so the header shows them as chkRemain
    // leaves them.
    war.chkRemain();
    setText("text_left_win", war.getAllyRemain());
    setText("text_right_win", war.getEnemyRemain());
    setHtml("text_sguild", war.getAllyGuildName());
    setHtml("text_tguild", war.getEnemyGuildName());
    setText("text_remain", clockText(war.update_remain.count));
    // Result 0 adds no mark. Result 1 shows mc_swin with mc_tlose, and any other value shows
    // mc_slose with mc_twin.
    if (const int result = war.getWinResult(); result != 0) {
        show(result == 1 ? "mc_swin" : "mc_slose");
        show(result == 1 ? "mc_tlose" : "mc_twin");
    }
}

}  // namespace gorvane
