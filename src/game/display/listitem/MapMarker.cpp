/*
 * Fills an opponent's marker and brings in its portrait, then lets the derived class show its
 * marks through ani_end.
 */
#include "game/display/listitem/MapMarker.h"

#include "game/data/BattlePlayer.h"
#include "game/display/object/HeroPort.h"
#include "platform/tween/Tween.h"

namespace gorvane {

void MapMarker::ani_start(const BattlePlayerPtr& target, int image, bool animate, int slot) {
    model = target;
    // Changes the shared record, not just this marker's text.
    if (target->is_npc) target->guild_name = "고르반";
    child<HeroPort>("port").setData(image, 0, HeroPort::WITHOUT_BAND, target->image_grade);
    setText("text_level", "Lv.", target->level, target->guild_name.empty() ? "" : " [" + target->guild_name + "]");
    setText("text_name", target->name);
    hide("mc_name_box");

    DisplayObject& portrait = child("portrait");
    // A reused marker may still be animating. The old tween is stopped and the portrait put back
    // to full size and opacity, so the new one ends there.
    Tween::stop(portrait);
    portrait.alpha = 1;
    portrait.setScale(1);
    if (!animate) return ani_end();
    Tween::from(portrait, 8)
        .scale(0.5)
        .alpha(0)
        .ease(Ease::backOut)
        .delay(2 * slot)
        .onComplete({this, &MapMarker::ani_end});
}

}  // namespace gorvane
