/*
 * Writes the state of a timed work into its sign, with the bar and its head both placed from one
 * length.
 */
#include "game/display/object/WorkMark.h"

#include <algorithm>

#include "game/common/data/ClockText.h"
#include "game/display/Screen.h"

namespace gorvane {
namespace {

constexpr double BAR_WIDTH = 150;

}  // namespace

const ClipClass<WorkMark> WORK_MARK("WorkMark");

WorkMark::WorkMark() : Clip("WorkMark") {}

void WorkMark::setData(const std::string& subject, int level, int remain, int duration, std::string_view finished_key) {
    setText("text_name", subject, " Lv.", level);
    setText("text_remain", remain > 0 ? clockText(remain) : L::g(finished_key));
    show("mc_ani", remain > 0);

    // With 100 of 200 seconds left the bar is 150 * 0.5 = 75 wide; the clamp keeps it between 0
    // and 150.
    const int length = toInt(BAR_WIDTH * std::clamp(1 - ratioOf(remain, duration), 0.0, 1.0));
    child("mask_bar").setWidth(length);
    child("bar_head").x = length;
}

}  // namespace gorvane
