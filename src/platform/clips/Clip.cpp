/*
 * Plays a blueprint's timeline on live display objects. showFrame is where a frame takes effect:
 * it makes parts through `part` when they are first needed, marks those outside the frame, applies
 * the tracks and passes the frame on to parts that follow. advance moves the timeline by the loop
 * frames that have gone by and shows just the last one reached. framesToChange looks ahead on the
 * blueprint without touching the objects, so its helpers must judge frames by the same rules as
 * showFrame.
 */
#include "platform/clips/Clip.h"

#include <algorithm>
#include <stdexcept>

#include "platform/clips/Blueprint.h"
#include "platform/clips/Button.h"
#include "platform/clips/Gauge.h"
#include "platform/display/ClipLibrary.h"
#include "platform/text/InputField.h"

namespace gorvane {
namespace {

/// The frame that playing brings a timeline to after this one; nothing once it stops.
std::optional<int> nextFrame(const Blueprint& timeline, int frame) {
    const bool at_end = frame >= timeline.frame_count;
    // A looping timeline of one frame stops too, as playing it would change nothing. With 10
    // frames, 9 leads to 10, and 10 or anything beyond leads to 1 if it loops.
    if (at_end && (!timeline.loops || timeline.frame_count == 1)) return std::nullopt;
    return at_end ? 1 : frame + 1;
}

/// The frame that is shown when a timeline is sent to one.
int shownFrame(const Blueprint& timeline, int frame) {
    const bool has_other = std::ranges::any_of(timeline.children, &Blueprint::in_other_frames);
    // Must agree with showFrame. With 5 frames, 9 becomes 5; but where a part fills the unlisted
    // frames, 9 stays 9 and shows that part, and a follower keeps the number its parent gave it.
    return has_other || timeline.follows_parent ? frame : std::clamp(frame, 1, timeline.frame_count);
}

/// Whether a part exists in a frame of its timeline.
bool exists(const Blueprint& timeline, const Blueprint& part, int frame) {
    if (part.frames.empty()) return true;
    if (!part.in_other_frames) return part.listsFrame(frame);
    // A part for the other frames exists when no sibling's ranges cover the frame.
    return std::ranges::none_of(timeline.children, [frame](const Blueprint& plan) { return plan.listsFrame(frame); });
}

/// Whether the two frames of a timeline look different, with what follows it.
bool differ(const Blueprint& timeline, int one, int other) {
    one = shownFrame(timeline, one);
    other = shownFrame(timeline, other);
    if (one == other) return false;
    for (const Blueprint& plan : timeline.children) {
        const bool in_one = exists(timeline, plan, one);
        if (in_one != exists(timeline, plan, other)) return true;
        // Absent from both frames, so its tracks cannot show.
        if (!in_one) continue;
        const auto moves = [&](const Blueprint::Track& track) { return track.valueAt(one) != track.valueAt(other); };
        if (std::ranges::any_of(plan.tracks, moves)) return true;
        // Only followers take this timeline's frame; a clip with its own timeline looks the same
        // in both.
        if (plan.follows_parent && differ(plan, one, other)) return true;
    }
    return false;
}

}  // namespace

Clip::Clip(std::string_view class_name) : Clip(ClipLibrary::blueprint(class_name)) {
    // A clip made by class name does not pass through Blueprint::instantiate, so it takes
    // touchability and crop here. Without a setting it can be touched.
    touchable = blueprint_.touchable.value_or(true);
    clip_rect = blueprint_.clip_rect;
}

Clip::Clip(const Blueprint& blueprint)
    : blueprint_(blueprint),
      parts_(blueprint.children.size()),
      playing_(blueprint.autoplay),
      advanced_in_(Loop::frameNumber()) {
    showFrame(1);
}

const std::string& Clip::className() const {
    return blueprint_.name;
}

// Follows the path name by name, each one sought at any depth below the last find. Parts in the
// current frame win; only if none matches are the others searched, and made where needed. An empty
// path gives the clip itself.
DisplayObject* Clip::find(std::string_view path) {
    DisplayObject* found = this;
    while (found != nullptr && !path.empty()) {
        const std::string_view name = path.substr(0, path.find('/'));
        // The last name has no slash after it, hence the limit: "a/bc" loses 2 characters, then
        // the remaining 2 and not 3.
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        DisplayObject* in_this_frame = findBelow(*found, name, false);
        found = in_this_frame != nullptr ? in_this_frame : findBelow(*found, name, true);
    }
    return found;
}

// Goes breadth first, so the match nearest to the root wins. The root's own name is not compared.
DisplayObject* Clip::findBelow(DisplayObject& root, std::string_view name, bool in_other_frames) {
    std::vector<DisplayObject*> queue{&root};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        auto* container = dynamic_cast<Container*>(queue[next]);
        if (container == nullptr) continue;
        if (auto* clip = in_other_frames ? dynamic_cast<Clip*>(container) : nullptr) {
            for (std::size_t i = 0; i < clip->parts_.size(); ++i) {
                // Makes only parts whose blueprint contains the name. This comes before the walk
                // over the children, because `part` inserts into that same list.
                if (clip->blueprint_.children[i].holds(name)) clip->part(i);
            }
        }
        for (const DisplayPtr& child : container->children()) {
            // Leaves out the whole branch, not just this child.
            if (child->off_frame_ && !in_other_frames) continue;
            if (child->name == name) return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

void Clip::failToFind(std::string_view path) const {
    throw std::runtime_error(cat("The clip ", className(), " has no part \"", path, "\" of the kind asked for"));
}

// clang-format off
Clip& Clip::clip(std::string_view path) { return child<Clip>(path); }
TextField& Clip::text(std::string_view path) { return child<TextField>(path); }
InputField& Clip::input(std::string_view path) { return child<InputField>(path); }
Gauge& Clip::gauge(std::string_view path) { return child<Gauge>(path); }
Button& Clip::button(std::string_view path) { return child<Button>(path); }

void Clip::show(std::string_view path, bool shown) { child(path).visible = shown; }
void Clip::setFrame(std::string_view path, int frame) { clip(path).gotoAndStop(frame); }
void Clip::setGauge(std::string_view path, double part, double whole) { gauge(path).setRatio(part, whole); }
void Clip::setEnabled(std::string_view path, bool enabled) { button(path).enabled = enabled; }
// clang-format on

void Clip::listenForTaps(std::string_view path, Callback<> handler) {
    // The part takes touches from now on, whatever its blueprint set.
    DisplayObject& target = child(path);
    target.touchable = true;
    target.tapped.register_({this, [handler = std::move(handler)] { handler(); }});
}

void Clip::gotoAndStop(int frame) {
    setPlaying(false);
    showFrame(frame);
}

void Clip::gotoAndPlay(int frame) {
    play();
    showFrame(frame);
}

void Clip::play() {
    // A clip that starts now must not make up for the frames in which it stood still. One that
    // already plays keeps its mark, and with it the steps it is still owed.
    if (!playing_) advanced_in_ = Loop::frameNumber();
    setPlaying(true);
    Loop::requestFrame();
}

void Clip::setPlaying(bool playing) {
    // The parent keeps a count of what plays, so only a real change may reach it.
    if (playing == playing_) return;
    playing_ = playing;
    if (parent_ != nullptr) parent_->countPlaying(playing ? 1 : -1, this);
}

int Clip::totalFrames() const {
    return blueprint_.frame_count;
}

bool Clip::advance(long frames) {
    // A second call within the same loop frame finds no steps left, so the clip cannot advance
    // twice.
    long steps = std::min(frames, Loop::frameNumber() - advanced_in_);
    // After its first step a timeline that loops comes back to each frame once in as many steps as it has frames, so a
    // long wait while nobody saw it passes in less than two rounds.
    if (const long round = blueprint_.frame_count; blueprint_.loops && steps > 2 * round) {
        // With 10 frames, 57 steps become 10 + 47 % 10 = 17, which ends on the same frame.
        steps = round + (steps - round) % round;
    }
    advanced_in_ = Loop::frameNumber();
    // Steps on copies, so frames passed over are not shown and make no parts. A timeline that does
    // not loop keeps its last frame and stops on the step after it.
    int frame = frame_;
    bool playing = playing_;
    for (long i = 0; i < steps && playing; ++i) {
        const auto next = nextFrame(blueprint_, frame);
        if (next) frame = *next;
        playing = next.has_value();
    }
    setPlaying(playing);
    if (frame == frame_) return false;
    showFrame(frame);
    return true;
}

// Counts the steps until the picture would differ from the one shown now, not from the step
// before. With no result, `whole_loop` tells a full round without visible change from a clip that
// stands or will stop. Without `unseen` any difference counts; with it, pure moves that it accepts
// are passed over.
std::optional<long> Clip::framesToChange(const MovesUnseen& unseen, bool* whole_loop) const {
    if (whole_loop != nullptr) *whole_loop = false;
    if (!playing_) return std::nullopt;
    // Listeners want to hear of each frame, even one that looks the same.
    if (frame_entered.hasCallbacks()) return 1;
    // Kept from call to call, as this is asked in every frame that the loop wakes for.
    static std::vector<Move> moves;
    int frame = frame_;
    for (long frames = 1; frames <= totalFrames(); ++frames) {
        const auto next = nextFrame(blueprint_, frame);
        if (!next) return std::nullopt;
        frame = *next;
        if (!unseen) {
            if (differ(blueprint_, frame_, frame)) return frames;
            continue;
        }
        // The list is cleared by the next call, so it holds good only while `unseen` looks at it.
        const Change change = changeTo(frame, moves);
        if (change == Change::more || (change == Change::moves && !unseen(moves))) return frames;
    }
    if (whole_loop != nullptr) *whole_loop = true;
    return std::nullopt;
}

// Sorts the step to a frame into nothing, moves of existing parts alone, or more than that. The
// list is complete only when the result is `moves`, as `more` returns at once, part way through.
Clip::Change Clip::changeTo(int frame, std::vector<Move>& moves) const {
    moves.clear();
    const int now = shownFrame(blueprint_, frame_);
    const int then = shownFrame(blueprint_, frame);
    if (now == then) return Change::none;
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        const Blueprint& plan = blueprint_.children[i];
        const bool in_now = exists(blueprint_, plan, now);
        if (in_now != exists(blueprint_, plan, then)) return Change::more;
        if (!in_now) continue;
        if (plan.follows_parent && differ(plan, now, then)) return Change::more;
        DisplayObject* part = parts_[i].get();
        std::optional<Move> move;
        for (const Blueprint::Track& track : plan.tracks) {
            const double to = track.valueAt(then);
            if (track.valueAt(now) == to) continue;
            const bool moves_x = track.property == &DisplayObject::x;
            // A mask's place cuts what it masks, which a look at the part alone would miss.
            if (part == nullptr || part->is_mask_ || (!moves_x && track.property != &DisplayObject::y)) {
                return Change::more;
            }
            // Starts from where the part is, so a track for one axis keeps the other: x going from
            // 10 to 14 at y 20 gives 14, 20.
            if (!move) move = Move{part, part->x, part->y};
            (moves_x ? move->x : move->y) = to;
        }
        if (move) moves.push_back(*move);
    }
    return moves.empty() ? Change::none : Change::moves;
}

// A box from the clip file holds whatever the parts cover in the current frame.
Rect Clip::bounds() const {
    return blueprint_.box ? *blueprint_.box : Container::bounds();
}

void Clip::showFrame(int frame) {
    const std::vector<Blueprint>& plans = blueprint_.children;
    const bool has_other = std::ranges::any_of(plans, &Blueprint::in_other_frames);
    frame_ = has_other || blueprint_.follows_parent ? frame : std::clamp(frame, 1, totalFrames());
    const bool listed = std::ranges::any_of(plans, [this](const Blueprint& plan) { return plan.listsFrame(frame_); });

    for (std::size_t i = 0; i < plans.size(); ++i) {
        const Blueprint& plan = plans[i];
        if (!plan.frames.empty() && !(plan.in_other_frames ? !listed : plan.listsFrame(frame_))) {
            // The object is kept with its state and only marked, so it returns as it was. One that
            // was never made is not made for this.
            if (parts_[i]) parts_[i]->off_frame_ = true;
            continue;
        }
        DisplayObject& object = part(i);
        // True for a part with ranges that was away until now, including one just made, but not
        // for a part that exists in all frames.
        const bool entered = std::exchange(object.off_frame_, false);
        for (const Blueprint::Track& track : plan.tracks) object.*track.property = track.valueAt(frame_);
        if (plan.follows_parent) {
            // The cast relies on compile: only groups and buttons follow a parent, and flattened
            // art has the flag cleared.
            static_cast<Clip&>(object).showFrame(frame_);
        } else if (auto* clip = entered ? object.asClip() : nullptr; clip && clip->blueprint_.autoplay) {
            // A clip that plays by itself starts over each time it comes into the frame.
            clip->gotoAndPlay(1);
        }
    }
}

DisplayObject& Clip::part(std::size_t index) {
    if (parts_[index]) return *parts_[index];
    const Blueprint& plan = blueprint_.children[index];
    // Stored before the mask is resolved, so a request for the same part on the way finds this
    // object instead of making another.
    const DisplayPtr made = parts_[index] = plan.instantiate();
    // Marked as away until showFrame lets it in, which also tells showFrame that it has just
    // entered.
    made->off_frame_ = !plan.frames.empty();

    // Parts are made in any order but must lie in blueprint order, so this looks for the nearest
    // earlier part that is among the children. With parts 0 and 3 present, part 2 goes in at
    // position 1, between them; with no earlier part it goes to the bottom.
    auto beneath = children().rend();
    for (std::size_t i = index; i > 0 && beneath == children().rend(); --i) {
        if (parts_[i - 1]) beneath = std::find(children().rbegin(), children().rend(), parts_[i - 1]);
    }
    addChildAt(made, children().rend() - beneath);

    if (!plan.mask.empty()) {
        const auto mask = std::ranges::find(blueprint_.children, plan.mask, &Blueprint::name);
        if (mask == blueprint_.children.end()) failToFind(plan.mask);
        // The mask may not exist yet, in which case this makes it.
        made->setMask(part(mask - blueprint_.children.begin()));
    }
    return *made;
}

}  // namespace gorvane
