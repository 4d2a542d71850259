/*
 * Wraps a text field in a scroll object and has the scrolling measured anew after each change of
 * text.
 */
#include "game/common/display/ScrollText.h"

#include <utility>

namespace gorvane {

ScrollText::ScrollText(DisplayObject& area, TextField& field) : scroll_(ScrollObject::over(area)), field_(field) {
    field.moveTo(0, 0);
    scroll_.mc.addChild(field.shared_from_this());
}

void ScrollText::setText(std::string text, TextKind kind) {
    field_.setText(std::move(text), kind);
    scroll_.resize();
}

}  // namespace gorvane
