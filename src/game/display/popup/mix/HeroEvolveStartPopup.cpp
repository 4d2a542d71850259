/*
 * Shows the hero and sends its evolution once confirmed.
 */
#include "game/display/popup/mix/HeroEvolveStartPopup.h"

#include "game/data/HeroRules.h"
#include "game/display/object/HeroPort.h"
#include "game/logic/TownLogic.h"

namespace gorvane {

HeroEvolveStartPopup::HeroEvolveStartPopup(const HeroPtr& hero) : Popup("HeroEvolveStartPopup") {
    // Decided once, so that the frame shown and the request sent agree: full enhancement or more
    // takes frame 2 and the fixed evolution.
    const bool fixed = hero->enhance >= FULL_ENHANCE;
    gotoAndStop(fixed ? 2 : 1);
    child<HeroPort>("mc_port").setHero(*hero, HeroPort::LARGEST);
    onTap("btn_cancel", &HeroEvolveStartPopup::closePopup);
    onTap("btn_ok", [this, hero, fixed] {
        (fixed ? TownLogic::heroEvolveFixed : TownLogic::heroEvolve)(*hero);
        closePopup();
    });
}

}  // namespace gorvane
