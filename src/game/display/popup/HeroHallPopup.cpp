#include "game/display/popup/HeroHallPopup.h"

#include "game/data/base/BuildBase.h"
#include "game/display/Screen.h"

namespace gorvane {

HeroHallPopup::HeroHallPopup() : Popup("HeroHallPopup") {
    onTap("btn_close", &HeroHallPopup::closePopup);
    const BuildBasePtr hall = GameData::getBuildBase("영웅의전당");
    if (!hall) return;
    setText("text_level", "Lv.", hall->level);
    setText("text_bonus", L::g("UI_TEXT.TEMPLE.ATK_BONUS", toFixed(hall->curr_effect1 * 100, 1)));
}

}  // namespace gorvane
