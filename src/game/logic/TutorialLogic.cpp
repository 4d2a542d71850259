/*
 * Keeps a list of the open screens and a step number, and puts one pointer clip where
 * TutorialTable says for the two together. Both check and setType change their part of this state
 * and then call placePointer, while checkQuest sets visibility alone. Until setMc has made the
 * clip, screens and step are still recorded, but nothing is shown.
 */
#include "game/logic/TutorialLogic.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/data/TempData.h"
#include "game/logic/TutorialTable.h"
#include "platform/base/Renew.h"
#include "platform/display/ClipLibrary.h"

namespace gorvane {
namespace {

// In the clip's own coordinates, so turning its child mc_aim does not move it.
constexpr Point TIP{0, 100};

/// One open screen. `obj` only tells it from others of its class.
struct TutorialNode {
    std::string name;
    const Clip* obj;
};

/// The most recent first.
std::vector<TutorialNode> open_screens;
int current_type = 0;

/// Owned by its layer, where it is invisible while there is nothing to point at.
Clip* pointer = nullptr;
// The name is a view of a literal in the table, so it outlives the entries vector it was read
// from.
std::pair<std::string_view, int> last_placement;

// The table's order decides, not the order of opening: in step 5, with HeroPopup and TownPage both
// open, HeroPopup wins because it is listed earlier. A step without entries gives none.
std::optional<TutorialTable::Entry> matchingEntry() {
    for (const TutorialTable::Entry& entry : TutorialTable::entries(current_type)) {
        if (std::ranges::find(open_screens, entry.name, &TutorialNode::name) != open_screens.end()) return entry;
    }
    return std::nullopt;
}

void placePointer() {
    if (pointer == nullptr) return;
    const auto entry = matchingEntry();
    // Set before the early return, so that the pointer also disappears when no open screen has an
    // entry.
    const bool was_shown = std::exchange(pointer->visible, entry.has_value());
    if (!entry || (was_shown && last_placement == std::pair(entry->name, current_type))) return;

    const bool deploying = TempData::deploy_state != 0 && entry->deploy_point;
    const Point point = deploying ? *entry->deploy_point : entry->point;
    pointer->moveTo(point.x, point.y);
    // Side counts quarter turns from above, so left gives 90 * 3 = 270 degrees.
    pointer->child("mc_aim").rotation = 90 * static_cast<int>(deploying ? entry->deploy_from : entry->from);
    last_placement = {entry->name, current_type};
}

}  // namespace

void TutorialLogic::setMc(Container& layer) {
    const ClipPtr clip = ClipLibrary::make("game.resource.object.TutorialCheck");
    clip->visible = false;
    layer.touchable = false;
    layer.addChild(clip);
    pointer = clip.get();
}

void TutorialLogic::check(std::string_view /*kind*/, std::string_view dir, const Clip& obj) {
    const auto node = std::ranges::find(open_screens, &obj, &TutorialNode::obj);
    if (dir == "out" && node != open_screens.end()) open_screens.erase(node);
    if (dir == "in") open_screens.insert(open_screens.begin(), {obj.className(), &obj});
    placePointer();
}

void TutorialLogic::setType(int type) {
    current_type = type;
    placePointer();
}

void TutorialLogic::checkQuest() {
    if (pointer != nullptr) pointer->visible = matchingEntry().has_value();
}

std::optional<Point> TutorialLogic::pointerTip() {
    if (pointer == nullptr || !pointer->shown()) return std::nullopt;
    return pointer->localToStage(TIP);
}

void TutorialLogic::reset() {
    renew(open_screens, current_type, pointer, last_placement);
}

}  // namespace gorvane
