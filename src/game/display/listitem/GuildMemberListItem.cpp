/*
 * Shows a guild member and the state of the two trades, one requested from that member and one
 * offered by them. setData keeps the member, and the three button handlers read it when tapped.
 * The trade handlers leave a stage position in TempData before they call GuildLogic with the
 * member's id.
 */
#include "game/display/listitem/GuildMemberListItem.h"

#include "game/display/Screen.h"
#include "game/display/object/HeroPort.h"
#include "game/display/popup/guild/GuildMemberInfoPopup.h"
#include "game/logic/GuildLogic.h"

namespace gorvane {
namespace {

std::string ordinal(int rank) {
    const char* suffix = rank == 1   ? "UI_TEXT.GUILD_MEMBER.RANK_ONE"
                         : rank == 2 ? "UI_TEXT.GUILD_MEMBER.RANK_TWO"
                         : rank == 3 ? "UI_TEXT.GUILD_MEMBER.RANK_THREE"
                                     : "UI_TEXT.GUILD_MEMBER.RANK_OTHER";
    // Ranks 1, 2 and 3 have suffixes of their own, and the rest share RANK_OTHER.
    return Numeric::commaInt(rank) + L::g(suffix);
}

}  // namespace

GuildMemberListItem::GuildMemberListItem() : Clip("GuildMemberListItem") {
    onTap("btn_info", [this] { PopupControl::open<GuildMemberInfoPopup>(memberData); });
    onTap("btn_req", &GuildMemberListItem::onReq);
    onTap("btn_ack", &GuildMemberListItem::onAck);
}

void GuildMemberListItem::setData(std::shared_ptr<GuildMember> member) {
    memberData = member;
    const int image = member->player_image != 0 ? member->player_image : HeroPort::NO_PORTRAIT;
    child<HeroPort>("mc_hero").setData(image, 0, HeroPort::MEDIUM, member->player_image_grade);
    setText("text_name", member->player_name);
    setText("text_level", member->player_level);
    setText("text_territory", Numeric::commaInt(member->player_territory));
    setText("text_rank", ordinal(member->player_rank));
    // Grades numbered up to and including STAFF carry a badge; higher numbers hide it.
    show("mc_guild_grade", member->grade <= GuildMember::STAFF);
    setFrame("mc_guild_grade", member->grade);
    showTrades();
}

// Exactly one of mc_req, mc_wait and btn_req is visible, and exactly one of btn_ack and mc_ack.
// The player's own row shows the inert mc_req and mc_ack. A mate with req_state 0 and ack_state 1
// shows both buttons.
void GuildMemberListItem::showTrades() {
    const bool mate = !memberData->isPlayer();
    const bool waiting = memberData->req_state == 1;
    const bool offered = mate && memberData->ack_state == 1;
    show("mc_req", !mate);
    show("mc_wait", mate && waiting);
    show("btn_req", mate && !waiting);
    show("btn_ack", offered);
    show("mc_ack", !offered);
}

void GuildMemberListItem::onReq() {
    // Gold equal to the maximum already counts as full. The check comes first, so a refusal plays
    // no sound and sends no request.
    if (GameData::player.gold >= GameData::player.max_gold) return tell("UI_TEXT.PRODUCTION.STORAGE_FULL");
    SoundControl::play("get_mana");
    // The point is given in the row's own coordinates and converted, because the row's place on
    // the stage varies.
    TempData::trade_effect_point = localToStage({600, 0});
    GuildLogic::reqTradeGuildMember(memberData->player_id);
}

void GuildMemberListItem::onAck() {
    SoundControl::play("get_ap");
    TempData::trade_effect_point = localToStage({475, 0});
    GuildLogic::ackTradeGuildMember(memberData->player_id);
}

}  // namespace gorvane
