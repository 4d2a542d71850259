/*
 * Keeps the open dialogs in a list whose last entry is the top one, and mirrors it on screen with
 * two layers around a cover: the top dialog in front, the others behind. Opening moves the old top
 * back, and removing brings the new top forward. `init` has to run before any dialog opens, since
 * the layers and the cover are null until then.
 */
#include "game/control/PopupControl.h"

#include <algorithm>
#include <optional>

#include "game/logic/TutorialLogic.h"
#include "platform/base/Renew.h"
#include "platform/display/Stage.h"
#include "quernkit/sound/SoundControl.h"

namespace gorvane {
namespace {

struct Addition {
    PopupPtr popup;
    bool no_cover;
};

Container* popup_layer = nullptr;
Container* back_layer = nullptr;
Container* front_layer = nullptr;
DisplayPtr popup_cover;
Point center;
std::vector<PopupPtr> popup_list;
// No value means unlocked; an empty list means locked with nothing held back yet.
std::optional<std::vector<Addition>> waiting;

// The old top has to go to the back layer before the new dialog joins the list, while `back()`
// still names it.
void push(const PopupPtr& popup, bool no_cover) {
    popup->close_function = [](Popup& closing) { PopupControl::removePopup(closing); };
    if (!popup_list.empty()) back_layer->addChild(popup_list.back());
    popup_cover->visible = !no_cover;
    front_layer->addChild(popup);
    popup_list.push_back(popup);
    popup_layer->visible = true;
    Stage::setFocus(nullptr);
    TutorialLogic::check("popup", "in", *popup);
    SoundControl::play("click");
}

}  // namespace

// The order of adding sets the depth: back layer, cover, front layer.
void PopupControl::init(Container& layer, DisplayPtr cover) {
    popup_layer = &layer;
    popup_cover = std::move(cover);
    center = popup_cover->bounds().center();
    layer.visible = false;
    back_layer = &layer.add<Container>();
    layer.addChild(popup_cover);
    front_layer = &layer.add<Container>();
}

// With the cover's centre at (360, 640) and the dialog's at (200, 150), it moves to (160, 490).
// `fix_x` and `fix_y` each replace one coordinate on its own.
void PopupControl::addPopup(PopupPtr popup, bool no_cover) {
    if (waiting) return waiting->push_back({std::move(popup), no_cover});
    const Point middle = popup->bounds().center();
    popup->moveTo(popup->fix_x.value_or(center.x - middle.x), popup->fix_y.value_or(center.y - middle.y));
    push(popup, no_cover);
}

void PopupControl::addPopupRanking(PopupPtr popup, bool no_cover) {
    popup->moveTo(0, 0);
    push(popup, no_cover);
}

void PopupControl::removePopup(Popup& popup) {
    const auto found = std::ranges::find(popup_list, &popup, &PopupPtr::get);
    if (found == popup_list.end()) return;
    // Keeps the dialog alive after the erase, as the list may have held the last reference.
    const PopupPtr closing = *found;
    popup_list.erase(found);
    closing->removeFromParent();
    if (!popup_list.empty()) front_layer->addChild(popup_list.back());
    popup_layer->visible = !popup_list.empty();
    TutorialLogic::check("popup", "out", *closing);
    SoundControl::play("click");
}

void PopupControl::removePopup() {
    // A copy, because closing a dialog can lead back to `removePopup(Popup&)`, which erases from
    // the list.
    const std::vector<PopupPtr> top_down(popup_list.rbegin(), popup_list.rend());
    for (const PopupPtr& popup : top_down) popup->closePopup();
    SoundControl::play("click");
}

const std::vector<PopupPtr>& PopupControl::popups() {
    return popup_list;
}

void PopupControl::onBackButton() {
    // The temporary pointer keeps the dialog alive should its handler close it.
    if (isPopupOn()) PopupPtr(popup_list.back())->onBackButton();
}

void PopupControl::lock() {
    waiting.emplace();
}

void PopupControl::release() {
    // The exchange unlocks before the loop; otherwise `addPopup` would only queue each dialog
    // again. Without a lock the loop has nothing to do.
    for (const auto& [popup, no_cover] : std::exchange(waiting, std::nullopt).value_or(std::vector<Addition>())) {
        addPopup(popup, no_cover);
    }
}

void PopupControl::reset() {
    renew(popup_layer, back_layer, front_layer, popup_cover, center, popup_list, waiting);
}

}  // namespace gorvane
