#include "platform/display/Stage.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/clips/Button.h"
#include "platform/loop/Loop.h"
#include "platform/render/Hash.h"
#include "platform/render/Renderer.h"
#include "platform/text/InputField.h"

namespace gorvane {
namespace {

/// An object and its parents up to the root, as they were when a touch reached it.
using Chain = std::vector<DisplayPtr>;

Chain pressed_chain;
bool finger_down = false;
bool stage_seen = true;
std::weak_ptr<DisplayObject> focused;

Chain chainAt(Point point) {
    Chain chain;
    for (DisplayObject* object = Stage::root().hitTest(point); object != nullptr; object = object->parent()) {
        chain.push_back(object->shared_from_this());
    }
    return chain;
}

void bubble(const Chain& chain, Point point, TouchSignal DisplayObject::*signal) {
    TouchEvent event{point, chain.empty() ? nullptr : chain.front().get()};
    for (const DisplayPtr& object : chain) {
        if (!event.stopped) (*object.*signal).updateWithParam(event);
    }
}

void dispatch(const Chain& chain, Point point, TouchSignal DisplayObject::*signal, const TouchSignal& stage_wide) {
    bubble(chain, point, signal);
    TouchEvent event{point, chain.empty() ? nullptr : chain.front().get()};
    stage_wide.updateWithParam(event);
}

bool isDisabledButton(const DisplayPtr& object) {
    const auto* button = dynamic_cast<Button*>(object.get());
    return button != nullptr && !button->enabled;
}

/// The pressed button looks pressed while the finger is over it.
void showPressed(const Chain& under_finger) {
    for (const DisplayPtr& object : pressed_chain) {
        if (auto* button = dynamic_cast<Button*>(object.get())) {
            button->pressed = std::ranges::find(under_finger, object) != under_finger.end();
        }
    }
}

/// Where the clips that play stand in the frames.
struct Timelines {
    /// The frame in which they last advanced.
    long frame = 0;
    /// How many frames that one let pass before the next: none of those changes what a clip shows. Nothing when no
    /// clip would show a change that can be seen.
    std::optional<long> quiet_frames = 1;
};

/// How far the clips may advance in a frame: those that were advanced in the last, while nothing that they could show
/// was seen, keep time in full; the others pass no more frames than were known to change nothing.
struct Passing {
    long last_frame;
    long quiet;
    long since_last;

    long forClip(const Clip& clip) const { return clip.advancedIn() == last_frame ? since_last : quiet; }
};

/// Where the children of an object are drawn on a picture of that scale.
Placement childrenOnDevice(const DisplayObject& object, double scale) {
    const DisplayObject* parent = object.parent();
    return object.contentPlacement(
        object.place(parent != nullptr ? childrenOnDevice(*parent, scale) : Renderer::onDevice(scale)));
}

/// Where a clip's parts are drawn on each picture that is kept, found when first asked for: the same for each of the
/// frames that the clip is asked about at once.
class OnDevice {
public:
    struct Picture {
        double scale;
        Placement placement;
    };

    explicit OnDevice(const Clip& clip) : clip_(clip) {}

    const std::vector<Picture>& pictures() {
        if (found_) return pictures_;
        found_ = true;
        pictures_.clear();
        for (const double scale : Renderer::scalesInUse()) pictures_.push_back({scale, childrenOnDevice(clip_, scale)});
        return pictures_;
    }

    std::uint64_t hash() {
        Hash placement;
        for (const Picture& picture : pictures()) {
            placement.add(picture.scale, picture.placement.matrix, picture.placement.clip, picture.placement.alpha);
        }
        return placement.value();
    }

private:
    const Clip& clip_;
    bool found_ = false;
    // Shared by each clip asked about in turn, as one is asked about in every frame that the loop wakes for.
    static inline std::vector<Picture> pictures_;
};

/// Whether moving those parts of a clip leaves every picture that is kept as it is, as it does while a part moves by
/// less than a pixel, or beneath something opaque.
bool movesUnseen(OnDevice& on_device, std::span<const Clip::Move> moves) {
    // Kept from call to call: this is asked whenever a clip's next frame only moves a part.
    static Scene before;
    static Scene after;
    for (const OnDevice::Picture& picture : on_device.pictures()) {
        const double scale = picture.scale;
        before.clear();
        after.clear();
        for (const Clip::Move& move : moves) move.part->collect(before, picture.placement);
        for (const Clip::Move& move : moves) {
            const Point at{move.part->x, move.part->y};
            move.part->moveTo(move.x, move.y);
            move.part->collect(after, picture.placement);
            move.part->moveTo(at.x, at.y);
        }
        const auto same = [scale](const SceneItem& one, const SceneItem& other) {
            return Renderer::samePixels(one, other, scale);
        };
        // What stands beneath something opaque in both places shows nothing of its move either.
        const bool unseen = std::ranges::equal(before, after, same) ||
                            (Renderer::hiddenBeneath(scale, before) && Renderer::hiddenBeneath(scale, after));
        // Emptied while what they hold is still at hand, rather than when next asked.
        before.clear();
        after.clear();
        if (!unseen) return false;
    }
    return !on_device.pictures().empty();
}

/// In how many frames the clip will change what can be seen. A clip that goes round its whole loop beneath something
/// opaque, as a mark does beneath a notice, asks that of each frame of its loop; until the next picture, and while it
/// stands where it stood, the answer holds from whichever frame it has come to.
std::optional<long> framesToChange(const Clip& clip) {
    struct Found {
        /// Tells the clip from another made later at the same address.
        std::weak_ptr<const DisplayObject> clip;
        std::uint64_t placement;
    };
    struct Hidden {
        std::uint64_t pictures = 0;
        std::unordered_map<const Clip*, Found> clips;
    };
    static Hidden hidden;
    if (const std::uint64_t pictures = Renderer::pictures(); pictures != hidden.pictures) hidden = {pictures, {}};
    OnDevice on_device(clip);
    // Where the clip is drawn is only asked of a clip found hidden: most clips that play are seen.
    const auto found = hidden.clips.find(&clip);
    if (found != hidden.clips.end() && found->second.clip.lock().get() == &clip &&
        found->second.placement == on_device.hash() && !clip.frame_entered.hasCallbacks()) {
        return std::nullopt;
    }
    bool whole_loop = false;
    const auto unseen = [&on_device](std::span<const Clip::Move> moves) { return movesUnseen(on_device, moves); };
    const std::optional<long> in = clip.framesToChange(unseen, &whole_loop);
    if (whole_loop) {
        hidden.clips.insert_or_assign(&clip, Found{clip.shared_from_this(), on_device.hash()});
    } else if (found != hidden.clips.end()) {
        hidden.clips.erase(found);
    }
    return in;
}

/// Advances the clips that are shown, each before what it contains, so that what a frame brings in plays at once.
/// Gives the number of frames until one of them changes.
std::optional<long> advanceBelow(const Container& parent, const Passing& frames, std::vector<ClipPtr>& entered) {
    std::optional<long> next;
    // By index and without holding on: advancing adds children but takes none away. What holds no clip that plays
    // is passed by without a look at it.
    const std::vector<bool>& playing = parent.childrenPlaying();
    for (std::size_t i = 0; i < playing.size(); ++i) {
        if (!playing[i]) continue;
        DisplayObject* child = parent.children()[i].get();
        Container* container = child->present() ? child->asContainer() : nullptr;
        if (container == nullptr) continue;
        if (Clip* clip = child->asClip(); clip != nullptr && clip->playing()) {
            if (clip->advance(frames.forClip(*clip)) && clip->frame_entered.hasCallbacks()) {
                entered.push_back(std::static_pointer_cast<Clip>(clip->shared_from_this()));
            }
            if (const auto in = framesToChange(*clip)) next = std::min(*in, next.value_or(*in));
        }
        if (container->playingBelow() == 0) continue;
        if (const auto in = advanceBelow(*container, frames, entered)) next = std::min(*in, next.value_or(*in));
    }
    return next;
}

/// Only clips that can be seen play, and the loop wakes only for the frames that change one of them.
void advanceTimelines() {
    static Timelines timelines;
    if (!stage_seen) {
        // Nothing that a clip shows can be seen: once the stage is, the clips keep time in full.
        timelines.quiet_frames.reset();
        return;
    }
    const long frame = Loop::frameNumber();
    const long since_last = std::max(frame - timelines.frame, 1L);
    const long quiet = std::min(since_last, timelines.quiet_frames.value_or(1));
    const Passing passing{timelines.frame, quiet, timelines.quiet_frames ? quiet : since_last};
    std::vector<ClipPtr> entered;
    const std::optional<long> next = advanceBelow(Stage::root(), passing, entered);
    timelines = {frame, next};
    if (next) Loop::requestFrame(*next);
    for (const ClipPtr& clip : entered) Loop::runEvent([&clip] { clip->frame_entered.update(); });
}

}  // namespace

Container& Stage::root() {
    // Never destroyed: screens may hold on to statics that go before it would.
    static const auto& root = *new std::shared_ptr<Container>([] {
        Loop::onFrame().register_(&advanceTimelines);
        return std::make_shared<Container>();
    }());
    return *root;
}

void Stage::setSeen(bool seen) {
    stage_seen = seen;
}

void Stage::cancelTap() {
    showPressed({});
    pressed_chain.clear();
}

InputField* Stage::focus() {
    const DisplayPtr field = focused.lock();
    return field && field->shown() ? static_cast<InputField*>(field.get()) : nullptr;
}

void Stage::setFocus(InputField* field) {
    const auto before = std::static_pointer_cast<InputField>(focused.lock());
    if (before.get() == field) return;
    focused = field != nullptr ? field->shared_from_this() : nullptr;
    if (before) before->setFocused(false);
    if (field != nullptr) field->setFocused(true);
}

void Stage::press(Point point) {
    Loop::runEvent([point] {
        cancelTap();
        finger_down = true;
        const Chain chain = pressed_chain = chainAt(point);
        showPressed(chain);
        setFocus(chain.empty() ? nullptr : dynamic_cast<InputField*>(chain.front().get()));
        dispatch(chain, point, &DisplayObject::touch_down, touch_down);
    });
}

void Stage::move(Point point) {
    if (!finger_down) return;
    Loop::runEvent([point] {
        const Chain chain = chainAt(point);
        showPressed(chain);
        dispatch(chain, point, &DisplayObject::touch_move, touch_move);
    });
}

void Stage::release(Point point) {
    if (!std::exchange(finger_down, false)) return;
    Loop::runEvent([point] {
        showPressed({});
        Chain chain = chainAt(point);
        dispatch(chain, point, &DisplayObject::touch_up, touch_up);

        // The tap goes to what lay under the finger both times, unless lifting the finger took that away.
        const Chain first = std::exchange(pressed_chain, {});
        const auto common = std::ranges::find_first_of(chain, first);
        if (common == chain.end() || !(*common)->shown()) return;
        chain.erase(chain.begin(), common);
        if (std::ranges::none_of(chain, isDisabledButton)) bubble(chain, point, &DisplayObject::tapped);
    });
}

}  // namespace gorvane
