/*
 * Fills the whole dialog in its constructor: the outcome by kind, then the player's own rank,
 * damage and coins from player_raid.
 */
#include "game/display/popup/battle/RaidEndPopup.h"

#include "game/data/base/RaidBase.h"
#include "game/data/model/PlayerRaid.h"
#include "game/display/Screen.h"

namespace gorvane {

RaidEndPopup::RaidEndPopup(int kind) : Popup("RaidEndPopup") {
    // The kind is also the frame number of the scene, so the values of Kind must keep to the
    // clip's frames.
    setFrame("mc_scene", kind);
    setText("text_title", GameData::raid.event_title, " 레이드가 종료되었습니다.");
    // Any kind other than BOSS_DEFEATED gets the texts of a defeat.
    if (kind == BOSS_DEFEATED) {
        setText("text_detail", "\n올림포스의 모든 시민들이격렬히 환호하고 있습니다\n");
        setText("text_desc1", "시간내에 레이드보스를 격파하였습니다.");
    } else {
        setText("text_detail", "\n모두가 전력을 다해 싸웠지만 패배하고 말았습니다\n");
        setText("text_desc1", "시간내에 레이드보스를 격파하지 못했습니다.");
    }
    const PlayerRaid& own = GameData::player_raid;
    setText("text_rank", Numeric::commaInt(own.rank));
    setText("text_damage", Numeric::commaInt(own.point));
    setText("text_cur_coin", Numeric::commaInt(own.coin));
    onTap("btn_close", &RaidEndPopup::closePopup);
}

}  // namespace gorvane
