/*
 * Turns the element tree of a clip file into a tree of blueprints, and blueprints into display
 * objects. Blueprint::compile reads placement first, then keys, then whatever the tag calls for,
 * and recurses through readGroup for children. The readers take attributes out of the element as
 * they use them, so that whatever remains at the end is refused as unknown. Afterwards instantiate
 * calls the stored `create` and lays the placement over its result, while the tracks are left for
 * the timeline of the clip above to apply.
 */
#include "platform/clips/Blueprint.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/base/Strings.h"
#include "platform/clips/Button.h"
#include "platform/clips/Element.h"
#include "platform/clips/Leaves.h"
#include "platform/display/Shape.h"
#include "platform/render/CompositeDrawing.h"

namespace gorvane {
namespace {

// The properties that can have a track. The member pointer also identifies the track, in readKey
// and when a clip compares frames.
constexpr std::pair<const char*, Tracked<double> DisplayObject::*> KEYED_PROPERTIES[] = {
    {"x", &DisplayObject::x},
    {"y", &DisplayObject::y},
    {"scale_x", &DisplayObject::scale_x},
    {"scale_y", &DisplayObject::scale_y},
    {"rotation", &DisplayObject::rotation},
    {"alpha", &DisplayObject::alpha}};

void refuseLeftovers(const Element& element) {
    if (element.attributes.empty()) return;
    throw std::runtime_error(cat("<", element.tag, "> has no attribute ", element.attributes.begin()->first));
}

// Has to run before scale_x and scale_y are read: a scale of 2 becomes 2 in both.
void spreadScale(Element& element) {
    if (const auto both = element.take("scale")) element.attributes.insert({{"scale_x", *both}, {"scale_y", *both}});
}

std::optional<Rect> rectOf(Element& element, std::string_view attribute) {
    const auto text = element.take(attribute);
    if (!text) return std::nullopt;
    // Exactly one space may stand between the numbers, as a second one makes an empty fifth part
    // and so an error.
    const std::vector<std::string> parts = split(*text, ' ');
    if (parts.size() != 4) throw std::runtime_error(cat(attribute, " needs \"x y w h\""));
    return Rect{toReal(parts[0]), toReal(parts[1]), toReal(parts[2]), toReal(parts[3])};
}

void readPlacement(Blueprint& blueprint, Element& element) {
    spreadScale(element);
    blueprint.name = element.text("name");
    blueprint.mask = element.text("mask");
    blueprint.x = element.number("x");
    blueprint.y = element.number("y");
    blueprint.scale_x = element.number("scale_x", 1);
    blueprint.scale_y = element.number("scale_y", 1);
    blueprint.rotation = element.number("rotation");
    blueprint.alpha = element.number("alpha", 1);
    blueprint.visible = element.flag("visible", true);
    blueprint.clip_rect = rectOf(element, "crop");
    // Stays unset without the attribute, so that instantiate can leave the object's own setting
    // alone.
    if (element.attributes.contains("touchable")) blueprint.touchable = element.flag("touchable");
}

void readKey(Blueprint& blueprint, Element& key) {
    spreadScale(key);
    const double frame = key.number("at");
    const Easing easing = Ease::named(key.text("ease", "linear"));
    for (const auto& [attribute, property] : KEYED_PROPERTIES) {
        if (!key.attributes.contains(attribute)) continue;
        // One key element may feed several tracks, and each track collects its keys in file order.
        // They should ascend by frame, as `between` stops at the first later key and readGroup
        // takes the last one for the end.
        auto track = std::ranges::find(blueprint.tracks, property, &Blueprint::Track::property);
        if (track == blueprint.tracks.end()) track = blueprint.tracks.insert(track, {property, {}});
        track->keys.push_back({frame, key.number(attribute), easing});
    }
    refuseLeftovers(key);
}

/// `n` is "other", or numbers and ranges such as "2 5-7".
void readFrame(Blueprint& group, Element& frame, const Definitions& definitions) {
    const std::string numbers = frame.text("n");
    std::vector<std::pair<int, int>> ranges;
    for (const std::string& range : split(numbers, ' ')) {
        // Without a dash front and back are the same part, so "2 5-7" gives 2 to 2 and 5 to 7.
        // "other" leaves a range as well, which keeps `frames` from being empty, the sign of a
        // part that exists throughout; listsFrame does not consult it.
        ranges.emplace_back(toInt(split(range, '-').front()), toInt(split(range, '-').back()));
        group.frame_count = std::max(group.frame_count, ranges.back().second);
    }
    // The children join the group directly; the frame element makes no object of its own.
    for (Element& element : frame.children) {
        Blueprint& child = group.children.emplace_back(Blueprint::compile(std::move(element), definitions));
        child.frames = ranges;
        child.in_other_frames = numbers == "other";
    }
    refuseLeftovers(frame);
}

void readGroup(Blueprint& group, Element& element, const Definitions& definitions) {
    bool has_frames = false;
    for (Element& child : element.children) {
        if (child.tag == "frame") {
            has_frames = true;
            readFrame(group, child, definitions);
        } else if (child.tag != "key") {
            group.children.push_back(Blueprint::compile(std::move(child), definitions));
        }
    }

    bool timed = has_frames;
    for (const Blueprint& child : group.children) {
        // Keys within a child count only through follows_parent: a child with a timeline of its
        // own does not make this group timed or longer.
        timed |= child.follows_parent || !child.tracks.empty();
        if (child.follows_parent) group.frame_count = std::max(group.frame_count, child.frame_count);
        for (const auto& track : child.tracks) {
            group.frame_count = std::max(group.frame_count, toInt(track.keys.back().frame));
        }
    }
    const std::string play = element.text("play");
    // Asked before "frames" is read below, which takes the attribute out. A named group with frame
    // elements is left for code to set, whereas a named group with nothing but keyed children
    // still follows its parent.
    const bool own_timeline =
        element.attributes.contains("frames") || !play.empty() || (has_frames && !group.name.empty());
    group.follows_parent = timed && !own_timeline;
    // The attribute wins over the count worked out from frames and keys, and the result is at
    // least 1.
    group.frame_count = std::max(1, toInt(element.number("frames", group.frame_count)));
    group.autoplay = !play.empty();
    group.loops = element.flag("loop", play != "once");

    group.box = rectOf(element, "box");
    // Replaces a box given above. An "h" without a "w" is not read here, so it ends as a leftover.
    if (element.attributes.contains("w")) group.box = Rect{0, 0, element.number("w"), element.number("h")};
}

/// Turns the group's children into one drawing, of no more than its crop shows.
void flatten(Blueprint& art) {
    Scene scene;
    // A fresh clip stands in frame 1, so that is the frame the drawing captures.
    std::make_shared<Clip>(art)->collectContent(scene, {.clip = art.clip_rect.value_or(Rect::everything())});
    art.children.clear();
    // Clip::showFrame casts whatever follows its parent to a Clip, and from here on `create` makes
    // a Shape.
    art.follows_parent = false;
    art.create = [drawing = DrawingPtr(std::make_shared<CompositeDrawing>(std::move(scene)))](const Blueprint&) {
        return std::make_shared<Shape>(drawing);
    };
}

}  // namespace

double Blueprint::Track::valueAt(int frame) const {
    // A frame before the table gives a negative index that wraps to a huge one, so a single
    // comparison catches both ends. With a table from 5 to 14, frame 3 is worked out by `between`.
    const auto index = static_cast<std::size_t>(static_cast<long>(frame) - first_tabled);
    return index < tabled.size() ? tabled[index] : between(frame);
}

void Blueprint::Track::tabulate() {
    // Keys as far apart as no clip file sets them are left to be worked out when asked.
    constexpr double MOST_TABLED = 1 << 14;
    constexpr double FARTHEST = 1 << 30;
    tabled.clear();
    if (keys.empty()) return;
    const auto [low, high] = std::ranges::minmax(keys, {}, &Key::frame);
    // Put as a negation, the test also turns away a bound that is NaN. The limits keep the
    // conversions to int below in range.
    if (!(low.frame > -FARTHEST && high.frame < FARTHEST && high.frame - low.frame < MOST_TABLED)) return;
    // Rounds outwards: keys at 1.5 and 3.2 give a table for frames 1 to 4.
    first_tabled = static_cast<int>(std::floor(low.frame));
    const auto last = static_cast<int>(std::ceil(high.frame));
    for (int frame = first_tabled; frame <= last; ++frame) tabled.push_back(between(frame));
}

// Needs at least one key. Before the first key its value holds, and from the last key on that
// one's. With linear motion from 0 in frame 1 to 100 in frame 5, frame 2 lies a quarter of the way
// and gives 25.
double Blueprint::Track::between(int frame) const {
    const auto next = std::ranges::find_if(keys, [frame](const Key& key) { return key.frame > frame; });
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    // `last` is at or before the frame and `next` after it, so the divisor is above zero even when
    // two keys share a frame; the later of those two then sets the value.
    return std::lerp(last.value, next->value, next->easing((frame - last.frame) / (next->frame - last.frame)));
}

Blueprint Blueprint::compile(Element element, const Definitions& definitions) {
    Blueprint blueprint;
    readPlacement(blueprint, element);
    for (Element& child : element.children) {
        if (child.tag == "key") readKey(blueprint, child);
    }
    // Waits until all keys are read, as a table made earlier would lack the later ones.
    for (Track& track : blueprint.tracks) track.tabulate();

    if (element.tag == "clip" || element.tag == "group") {
        readGroup(blueprint, element, definitions);
        // The blueprint is handed over at the call instead of being captured, since this local one
        // is returned and then moved into its parent's list.
        blueprint.create = [](const Blueprint& self) { return std::make_shared<Clip>(self); };
    } else if (element.tag == "button") {
        readGroup(blueprint, element, definitions);
        blueprint.create = [enabled = element.flag("enabled", true)](const Blueprint& self) {
            return std::make_shared<Button>(self, enabled);
        };
    } else if (element.tag == "art") {
        readGroup(blueprint, element, definitions);
        flatten(blueprint);
    } else {
        blueprint.create = [make = compileLeaf(element, definitions)](const Blueprint&) { return make(); };
    }
    refuseLeftovers(element);
    return blueprint;
}

DisplayPtr Blueprint::instantiate() const {
    DisplayPtr object = create(*this);
    object->name = name;
    object->moveTo(x, y);
    // Scale and alpha multiply what `create` set up: a scale of 0.5 under a placement of 2 ends at
    // 1. An object made hidden stays hidden. The mask is not set here, because it is a sibling
    // that Clip::part has to find.
    object->scale_x *= scale_x;
    object->scale_y *= scale_y;
    object->rotation = rotation;
    object->alpha *= alpha;
    object->visible &= visible;
    object->touchable = touchable.value_or(object->touchable);
    if (clip_rect) object->clip_rect = clip_rect;
    return object;
}

bool Blueprint::holds(std::string_view wanted) const {
    return name == wanted || std::ranges::any_of(children, [&](const Blueprint& child) { return child.holds(wanted); });
}

bool Blueprint::listsFrame(int frame) const {
    const auto covers = [frame](const auto& range) { return range.first <= frame && frame <= range.second; };
    // Both ends count. A part without ranges lists no frame although it exists in all, so callers
    // check for that case first.
    return !in_other_frames && std::ranges::any_of(frames, covers);
}

}  // namespace gorvane
