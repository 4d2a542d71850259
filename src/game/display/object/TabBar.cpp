/*
 * Moves the strip between two fixed positions and tells a slide from a tap. press notes where
 * touch and strip began, drag moves the strip once the touch has gone beyond the limit, and
 * release works a tab only if no slide took place. Touches begin on the strip but are followed on
 * the stage, so they still count when the finger leaves it.
 */
#include "game/display/object/TabBar.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/common/data/ClockText.h"
#include "game/data/define/ConstValue.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Stage.h"
#include "quernkit/localization/L.h"

namespace gorvane {
namespace {

constexpr double LEFTMOST = 90;
constexpr double RIGHTMOST = 143;

}  // namespace

const ClipClass<TabBar> TAB_BAR("TabBar");

TabBar::TabBar() : Clip("TabBar"), arena_badge_(child("mc_arena_remain")), arena_text_(text("text_remain")) {
    touch_down.register_({this, &TabBar::press});
    Stage::touch_move.register_({this, &TabBar::drag});
    Stage::touch_up.register_({this, &TabBar::release});
}

void TabBar::addTab(std::string_view button_name, Callback<> operation) {
    menu_dict.emplace_back(&child(button_name), std::move(operation));
}

void TabBar::showArena(int remain, std::string_view label_key, Color color) {
    arena_badge_.visible = remain > 0;
    if (remain <= 0) return;
    arena_text_.setColor(color);
    // Of every five seconds the label takes two: at 11 and 10 it shows the label, at 9, 8 and 7
    // the clock.
    arena_text_.setText(remain % 5 <= 1 ? L::g(label_key) : clockText(remain));
}

void TabBar::press(const TouchEvent& touch) {
    held_ = true;
    start_stage_x = touch.point.x;
    start_mc_x = x;
    is_moved = false;
}

void TabBar::drag(const TouchEvent& touch) {
    const int distance = static_cast<int>(touch.point.x - start_stage_x);
    if (!held_ || std::abs(distance) <= ConstValue::SCROLL_MOVE_LIMIT) return;
    is_moved = true;
    Stage::cancelTap();
    x = std::clamp(start_mc_x + distance, LEFTMOST, RIGHTMOST);
}

void TabBar::release(const TouchEvent& touch) {
    // Clears held_ before the other checks, so a touch that works no tab ends too.
    if (!std::exchange(held_, false) || is_moved || touch.target == nullptr) return;
    for (const auto& [tab, operation] : menu_dict) {
        if (touch.target == tab || touch.target->isInside(*tab)) return operation();
    }
}

}  // namespace gorvane
