/*
 * Draws the referral dialog from player data and the reward list each time the list's updater
 * fires, and passes an entered name on to PlayerLogic.
 */
#include "game/display/popup/RecomPopup.h"

#include "game/display/Screen.h"
#include "game/logic/PlayerLogic.h"

namespace gorvane {

RecomPopup::RecomPopup() : Popup("RecomPopup") {
    listen(PlayerLogic::recom_reward_list_updater, &RecomPopup::redraw);
    onTap("btn_recom", &RecomPopup::nameReferrer);
    onTap("btn_close", &RecomPopup::closePopup);
    // Comes after listen, so that an update fired during this call would still reach redraw.
    PlayerLogic::loadRecomList();
}

void RecomPopup::redraw() {
    const Player& player = GameData::player;
    setText("text_recom", player.cur_recom, "/", player.max_recom);
    input("mc_req/text_name").setPrompt("추천인 입력");
    show("mc_req/mc_disable", player.is_recom);
    setText("text_desc", player.is_recom ? "이미 추천을 완료하였습니다." : "추천할 유저이름을 입력해주세요.");
    rows_.show(PlayerLogic::recom_reward_list, &EventRewardListItem::setData);
}

void RecomPopup::nameReferrer() {
    // A name made of blanks trims to nothing and is refused before doRecom is called.
    const std::string referrer = StringUtil::trim(input("mc_req/text_name").entered());
    if (referrer.empty()) return showMessage("추천인 아이디를 입력해 주세요.");
    PlayerLogic::doRecom(referrer);
}

}  // namespace gorvane
