/*
 * Walks the stage from its root, parents before children, and lists what can be seen, so that a
 * later sight is drawn over an earlier one. matches() then compares a sight with a target by
 * climbing its parents, and reach() asks the stage's hit test. A sight points into the stage
 * without owning anything, so it must be used before the stage changes.
 */
#include "drive/Sight.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/clips/Button.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/text/InputField.h"

namespace gorvane {
namespace {

std::string classOf(const DisplayObject& object) {
    const auto* clip = dynamic_cast<const Clip*>(&object);
    return clip != nullptr ? clip->className() : "";
}

// Only callbacks on the object itself count, not those of its parents, and a disabled button takes
// none whatever is registered on it.
bool takesTaps(const DisplayObject& object) {
    const auto* button = dynamic_cast<const Button*>(&object);
    if (button != nullptr && !button->enabled) return false;
    return object.tapped.hasCallbacks() || object.touch_down.hasCallbacks() || object.touch_up.hasCallbacks();
}

// A text drawn into a bitmap has no display object of its own, so its sight carries the bitmap and
// the bitmap's path.
void lookAtBitmap(std::vector<Sight>& sights, Bitmap& bitmap, const Placement& placement, const std::string& path) {
    Scene scene;
    bitmap.collectContent(scene, placement);
    for (const SceneItem& item : scene) {
        const Rect rect = item.matrix.apply(item.drawing->bounds()).intersected(item.clip);
        if (!item.drawing->text().empty()) sights.push_back({&bitmap, path, rect, std::string(item.drawing->text())});
    }
}

void look(std::vector<Sight>& sights, DisplayObject& object, const Placement& parent, std::string path) {
    // Leaves out everything inside a hidden object too.
    if (!object.present() || !(object.alpha > 0)) return;
    const Placement placement = object.place(parent);
    const std::string label = object.name.empty() ? classOf(object) : object.name;
    // An object with neither name nor class adds no segment: "b" inside such an object inside "a"
    // has the path "a/b".
    if (!label.empty()) path += (path.empty() ? "" : "/") + label;

    const auto* field = dynamic_cast<const TextField*>(&object);
    Sight sight{&object, path, {}, field != nullptr ? field->text() : "", takesTaps(object)};
    if (!label.empty() || !sight.text.empty() || sight.tappable) {
        sight.rect = placement.matrix.apply(object.bounds()).intersected(placement.clip);
        sight.clipped = field != nullptr && dynamic_cast<const InputField*>(field) == nullptr && field->clipped();
        // With no part of it on the stage an object is not listed, but its children are still
        // visited, as they have places of their own.
        if (!sight.rect.empty()) sights.push_back(std::move(sight));
    }

    if (auto* bitmap = dynamic_cast<Bitmap*>(&object)) lookAtBitmap(sights, *bitmap, placement, path);
    if (const auto* container = dynamic_cast<const Container*>(&object)) {
        for (const DisplayPtr& child : container->children()) look(sights, *child, placement, path);
    }
}

/// The positions among its siblings of the object and its parents, from the root: these compare as the drawing order.
std::vector<long> depthOf(const DisplayObject& object) {
    // The root has an empty list, and the third child of its first child has {0, 2}. A parent's
    // list begins its children's and so compares as smaller: {0, 2} < {0, 2, 1} < {1}.
    if (object.parent() == nullptr) return {};
    const auto& siblings = object.parent()->children();
    std::vector<long> depth = depthOf(*object.parent());
    depth.push_back(std::ranges::find(siblings, &object, &DisplayPtr::get) - siblings.begin());
    return depth;
}

}  // namespace

std::vector<Sight> Sight::all() {
    std::vector<Sight> sights;
    look(sights, Stage::root(), {.clip = {0, 0, Stage::WIDTH, Stage::HEIGHT}}, "");
    return sights;
}

// Climbs from the object and strikes off segments from the last. Only the last must fit at once;
// later misses skip a level, so "row2/btn_buy" also fits a button in a box in row2.
bool Sight::matches(std::string_view wanted) const {
    std::vector<std::string> segments = split(wanted, '/');
    for (const DisplayObject* at = object; at != nullptr && !segments.empty(); at = at->parent()) {
        if (at->name == segments.back() || classOf(*at) == segments.back()) {
            segments.pop_back();
        } else if (at == object) {
            return false;
        }
    }
    return segments.empty();
}

std::optional<Point> Sight::reach() const {
    // Tries nine points, the centre first: a rect from 100 with a width of 200 is tried at 200,
    // 140 and 260 in each row.
    for (const double down : {0.5, 0.2, 0.8}) {
        for (const double across : {0.5, 0.2, 0.8}) {
            const Point point{rect.x + rect.w * across, rect.y + rect.h * down};
            const DisplayObject* hit = Stage::root().hitTest(point);
            if (hit == nullptr) continue;
            // A label lets the touch through to what lies beneath it.
            if (hit->isInside(*object) || (!tappable && depthOf(*hit) < depthOf(*object))) return point;
        }
    }
    return std::nullopt;
}

}  // namespace gorvane
