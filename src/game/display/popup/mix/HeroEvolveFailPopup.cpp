/*
 * Passes the grade to the lost-cube display and waits for the close button.
 */
#include "game/display/popup/mix/HeroEvolveFailPopup.h"

#include "game/display/object/LostCube.h"

namespace gorvane {

HeroEvolveFailPopup::HeroEvolveFailPopup(int grade) : Popup("HeroEvolveFailPopup") {
    child<LostCube>("mc_lost").setData(grade);
    onTap("btn_close", &HeroEvolveFailPopup::closePopup);
}

}  // namespace gorvane
