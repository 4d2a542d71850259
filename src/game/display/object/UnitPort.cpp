/*
 * Shows a troop's picture, plain, mirrored, greyed or under a hit effect; setData drops the grey
 * copy and the effect, so setGrayscale has to come after it.
 */
#include "game/display/object/UnitPort.h"

#include "platform/display/ClipLibrary.h"
#include "quernkit/utils/SpriteUtil.h"

namespace gorvane {

const ClipClass<UnitPort> UNIT_PORT("UnitPort");

// The grey copy starts 80 left of and above the origin, at the corner of the portrait's square.
UnitPort::UnitPort() : Clip("UnitPort"), gray_(add<FilteredObject>(-80, -80)) {}

void UnitPort::setData(int image, int flip) {
    child("port").scale_x = flip == 1 ? -1 : 1;
    show("port", image > 0);
    setFrame("port/icon", image);
    show("mc_bg");
    setFrame("effect_hit", 1);
    hide("effect_hit");
    reset();
}

void UnitPort::setGrayscale() {
    gray_.setGrayscale(child("port"));
}

void UnitPort::hitEffect() {
    Clip& effect = clip("effect_hit");
    effect.visible = true;
    effect.gotoAndPlay(1);
    Loop::afterFrames(effect.totalFrames(), SpriteUtil::hide(effect));
}

}  // namespace gorvane
