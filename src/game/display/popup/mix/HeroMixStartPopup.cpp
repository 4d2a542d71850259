/*
 * Plays a fusion as a chain of steps, each started by the end of the one before. The centre cube
 * fades in, the heroes slide and fade out, the cube animation appears and spins, and only then is
 * the request sent and the popup closed. Either hero may be missing from `TempData`, in which case
 * its portrait is not set.
 */
#include "game/display/popup/mix/HeroMixStartPopup.h"

#include "game/data/HeroRules.h"
#include "game/display/Screen.h"
#include "game/display/object/HeroPort.h"
#include "game/logic/TownLogic.h"

namespace gorvane {
namespace {

// A hidden part would stay unseen whatever its alpha, so it is made visible first. The tween is
// returned for the caller to chain the next step.
Tween& fadeIn(DisplayObject& part, int frames) {
    part.visible = true;
    return Tween::to(part, frames).alpha(1).ease(Ease::quartOut);
}

}  // namespace

HeroMixStartPopup::HeroMixStartPopup() : Popup("HeroMixStartPopup") {
    if (const HeroPtr hero = TempData::selected_hero) {
        child<HeroPort>("mc_first").setHero(*hero, HeroPort::LARGE);
        for (const char* part : {"mc_tier", "mc_cube", "mc_moving_cube", "mc_center_cube"}) {
            setFrame(part, cubeTier(hero->grade));
        }
    }
    if (const HeroPtr material = TempData::selected_material_hero) {
        child<HeroPort>("mc_second").setHero(*material, HeroPort::LARGE);
    }
    onTap("btn_close", &HeroMixStartPopup::closePopup);
    onTap("btn_ok", &HeroMixStartPopup::start);
}

// Back does nothing once the chain runs, in line with the disabled buttons, so it cannot close the
// popup ahead of `send`.
void HeroMixStartPopup::onBackButton() {
    if (!started_) closePopup();
}

void HeroMixStartPopup::start() {
    started_ = true;
    setEnabled("btn_ok", false);
    setEnabled("btn_close", false);
    fadeIn(child("mc_center_cube"), 12).onComplete({this, &HeroMixStartPopup::joinHeroes});
}

void HeroMixStartPopup::joinHeroes() {
    // Both slides last 12 frames, so one callback is enough; a second would start `revealCube`
    // twice.
    Tween::to(child("mc_first"), 12).x(300).alpha(0).onComplete({this, &HeroMixStartPopup::revealCube});
    Tween::to(child("mc_second"), 12).x(418).alpha(0);
}

void HeroMixStartPopup::revealCube() {
    fadeIn(child("mc_cover"), 24);
    fadeIn(child("mc_cube_ani"), 24).onComplete({this, &HeroMixStartPopup::spinCube});
}

void HeroMixStartPopup::spinCube() {
    clip("mc_cube_ani").gotoAndPlay(1);
    after(50, &HeroMixStartPopup::send);
}

void HeroMixStartPopup::send() {
    clip("mc_cube_ani").stop();
    TownLogic::heroMix();
    after(24, &HeroMixStartPopup::closePopup);
}

}  // namespace gorvane
