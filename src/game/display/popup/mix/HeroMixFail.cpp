/*
 * Shows the bonus as a percentage, such as "+5 %", together with the lost cube.
 */
#include "game/display/popup/mix/HeroMixFail.h"

#include "game/display/object/LostCube.h"

namespace gorvane {

HeroMixFail::HeroMixFail(int bonus, int grade) : Popup("HeroMixFail") {
    setText("text_bonus", "+", bonus, " %");
    child<LostCube>("mc_lost").setData(grade);
    onTap("", &HeroMixFail::closePopup);
}

}  // namespace gorvane
