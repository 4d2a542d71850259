/*
 * Builds hero rows that light up while pressed and pass their hero on when tapped. pressed_
 * remembers the lit row between press and release.
 */
#include "game/display/object/HeroList.h"

#include <utility>

#include "platform/display/Stage.h"

namespace gorvane {

HeroList::HeroList(DisplayObject& area, Callback<const HeroPtr&> on_tap)
    : RowList(area, 1, [this] { return makeRow(); }), on_tap_(std::move(on_tap)) {
    // Listens on the stage rather than the row, so lifting the finger elsewhere also puts the
    // light out.
    Stage::touch_up.register_({this, &HeroList::release});
}

std::shared_ptr<HeroListItem> HeroList::makeRow() {
    auto made = std::make_shared<HeroListItem>();
    // The handlers capture a plain pointer, since a shared one stored in the row itself would keep
    // it alive for good.
    HeroListItem* row = made.get();
    // A copy, since the answer to a tap may give the row another hero.
    row->onTap("", [this, row] { on_tap_(HeroPtr(row->model)); });
    const auto press = [this, row] {
        pressed_ = row;
        row->show("selected");
    };
    row->touch_down.register_({this, press});
    return made;
}

void HeroList::release() {
    if (pressed_ != nullptr) std::exchange(pressed_, nullptr)->hide("selected");
}

}  // namespace gorvane
