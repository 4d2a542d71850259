/*
 * Runs the revival of one troop as a timed sequence: setData puts bar, head and count at the
 * survivors, a tween carries all three to the restored strength, and delayed steps play the effect
 * and swap the bar's head for the closing mark.
 */
#include "game/display/object/ReviveUnit.h"

#include <algorithm>

#include "game/display/Screen.h"
#include "game/display/object/UnitPort.h"
#include "quernkit/utils/SpriteUtil.h"

namespace gorvane {

const ClipClass<ReviveUnit> REVIVE_UNIT("ReviveUnit");

// With max_amount 200, remain_amount 50 and last_amount 120, the bar goes from 0.25 to 0.6 while
// the count runs from 0 to 70.
void ReviveUnit::setData(const ReviveRecord& record) {
    const int revived = record.last_amount - record.remain_amount;
    const auto share = [&](int troops) {
        return std::clamp(toInt(ratioOf(troops, record.max_amount) * 100), 0, 100) / 100.0;
    };
    // Copies the record, since the tween calls this after setData has returned.
    const auto show_count = [this, record] {
        setText("text_max_amount", record.remain_amount + toInt(count_));
        setText("text_revive_amount", "(+", Numeric::commaInt(count_), ")");
    };
    child<UnitPort>("port").setData(record.unit_image);
    hide("mc_outgrow");
    hide("mc_effect");
    show("bar_head");

    Gauge& bar = gauge("mask_bar");
    DisplayObject& head = child("bar_head");
    bar.ratio = share(record.remain_amount);
    head.x = bar.ratio * bar.width();
    count_ = 0;
    show_count();
    Tween::to(*this, 36)
        .field(bar.ratio, share(record.last_amount))
        .field(head.x, share(record.last_amount) * bar.width())
        .field(count_, revived)
        .onUpdate(owned(show_count));

    after(20, [this, revived] {
        show("mc_effect", revived > 0);
        clip("mc_effect").gotoAndPlay(1);
        Loop::afterFrames(26, SpriteUtil::hide(child("mc_effect")));
    });
    after(44, [this] {
        hide("bar_head");
        show("mc_outgrow");
    });
}

}  // namespace gorvane
