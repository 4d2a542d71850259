/*
 * Moves numbers of display objects frame by frame. A factory call puts a tween on one shared list,
 * and the chained calls then give it properties, easing, delay and callbacks. On a frame event,
 * `stepAll` sweeps out the dead tweens, begins those whose time has come, steps the running ones
 * and requests the next frame that is needed.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <utility>

namespace gorvane {
namespace {

// Owns the tweens until `stepAll` sweeps them. Held by pointer, so that the references handed to
// callers stay good when the vector grows.
std::vector<std::unique_ptr<Tween>> tweens;

class NumberProperty : public TweenProperty {
public:
    NumberProperty(const void* claim, std::function<double()> get, std::function<void(double)> set,
                   std::optional<double> from, double to)
        : claim_(claim), get_(std::move(get)), set_(std::move(set)), given_from_(from), to_(to) {}

    // Reads the value when the tween begins, not when it is made, so a delayed tween leaves from
    // wherever the target is by then.
    void start() override { from_ = given_from_.value_or(get_()); }
    void apply(double progress) override { set_(std::lerp(from_, to_, progress)); }
    const void* claim() const override { return claim_; }

private:
    const void* claim_;
    std::function<double()> get_;
    std::function<void(double)> set_;
    std::optional<double> given_from_;
    double from_ = 0;
    double to_;
};

}  // namespace

Tween& Tween::to(DisplayObject& target, double frames) {
    return create(target, frames, false);
}

Tween& Tween::from(DisplayObject& target, double frames) {
    return create(target, frames, true);
}

void Tween::stop(const DisplayObject& target) {
    // Only marks them, as a callback may call this while `stepAll` walks the list; the next sweep
    // removes them.
    for (const auto& tween : tweens) tween->ended_ |= tween->target_ == &target;
}

Tween& Tween::create(DisplayObject& target, double frames, bool backwards) {
    if (static bool listening = false; !std::exchange(listening, true)) Loop::onFrame().register_(&stepAll);
    Loop::requestFrame();
    Tween& tween = *tweens.emplace_back(std::make_unique<Tween>());
    tween.target_ = &target;
    tween.life_ = target.watch();
    // The present frame counts as elapsed 0, so a tween of 12 frames made on frame 100 first moves
    // on 101 and ends on 112.
    tween.first_frame_ = static_cast<double>(Loop::frameNumber());
    tween.length_ = frames;
    tween.backwards_ = backwards;
    return tween;
}

// clang-format off
Tween& Tween::x(double value) { return field(target_->x, value); }
Tween& Tween::y(double value) { return field(target_->y, value); }
Tween& Tween::scaleX(double value) { return field(target_->scale_x, value); }
Tween& Tween::scaleY(double value) { return field(target_->scale_y, value); }
Tween& Tween::scale(double value) { return scaleX(value).scaleY(value); }
Tween& Tween::rotation(double value) { return field(target_->rotation, value); }
Tween& Tween::alpha(double value) { return field(target_->alpha, value); }
// clang-format on

Tween& Tween::width(double value) {
    // Claims the same address as `scaleX`, so that tweens of the width and of the scale take over
    // from one another.
    return number(
        &target_->scale_x, [this] { return target_->width(); }, [this](double w) { target_->setWidth(w); }, value);
}

Tween& Tween::height(double value) {
    return number(
        &target_->scale_y, [this] { return target_->height(); }, [this](double h) { target_->setHeight(h); }, value);
}

Tween& Tween::field(double& number, double value) {
    return this->number(
        &number, [&number] { return number; }, [&number](double next) { number = next; }, value);
}

Tween& Tween::field(Tracked<double>& number, double value) {
    return this->number(
        &number, [&number] { return number.get(); }, [&number](double next) { number = next; }, value);
}

Tween& Tween::number(const void* claim, std::function<double()> get, std::function<void(double)> set, double value) {
    if (!backwards_) return with(std::make_unique<NumberProperty>(claim, get, set, std::nullopt, value));
    // The present value must be read before the given one overwrites it, as it is where the motion
    // ends: with x at 300, `from` with x(0) jumps to 0 and travels back to 300.
    const double present = get();
    set(value);
    return with(std::make_unique<NumberProperty>(claim, std::move(get), std::move(set), value, present));
}

Tween& Tween::with(std::unique_ptr<TweenProperty> property) {
    properties_.push_back(std::move(property));
    return *this;
}

Tween& Tween::ease(Easing easing) {
    easing_ = std::move(easing);
    return *this;
}

Tween& Tween::delay(double frames) {
    first_frame_ += frames;
    return *this;
}

Tween& Tween::onUpdate(Callback<> callback) {
    on_update_ = std::move(callback);
    return *this;
}

Tween& Tween::onComplete(Callback<> callback) {
    on_complete_ = std::move(callback);
    return *this;
}

void Tween::stepAll() {
    std::erase_if(tweens, [](const auto& tween) { return !tween->alive(); });
    if (tweens.empty()) return;
    const auto now = static_cast<double>(Loop::frameNumber());
    // All that are due begin before any is stepped, so takeovers are settled before this frame's
    // values are set.
    for (const auto& tween : tweens) {
        if (!tween->begun_ && now > tween->first_frame_) tween->begin();
    }
    // By index, as callbacks add tweens.
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        // A callback earlier in this loop may have stopped a tween, destroyed its target or added
        // one that has not begun.
        if (tweens[i]->begun_ && tweens[i]->alive()) tweens[i]->step();
    }
    // A tween that waits out its delay changes nothing until it begins, so it wants no frame before then.
    double next = std::numeric_limits<double>::infinity();
    for (const auto& tween : tweens) {
        // The first whole frame past the start, matching the strict comparison above: a start at
        // 102.5 gives 103, and a start at 102 gives 103 too.
        next = std::min(next, tween->begun_ ? now + 1 : std::floor(tween->first_frame_) + 1);
    }
    Loop::requestFrame(std::lround(next - now));
}

void Tween::begin() {
    const auto taken = [this](const auto& theirs) {
        const auto same = [&](const auto& ours) { return ours->claim() == theirs->claim(); };
        return theirs->claim() != nullptr && std::ranges::any_of(properties_, same);
    };
    // This tween is not marked as begun yet, so it does not strip itself. Another ends, without
    // its completion, only if it lost its last property here; one that never had any runs on.
    for (const auto& other : tweens) {
        if (other->begun_ && std::erase_if(other->properties_, taken) > 0) other->ended_ |= other->properties_.empty();
    }
    for (const auto& property : properties_) property->start();
    begun_ = true;
}

void Tween::step() {
    const double elapsed = static_cast<double>(Loop::frameNumber()) - first_frame_;
    // Frames may be skipped, so the end is anything at or past the length. A length of 0 ends on
    // the first step and never reaches the division.
    const bool last = elapsed >= length_;
    const double progress = last ? 1 : easing_(elapsed / length_);
    for (const auto& property : properties_) property->apply(progress);
    // Set before the callbacks run, since setting it afterwards would undo a `stop` made by one of
    // them.
    ended_ = last;
    if (on_update_) Loop::runEvent(on_update_);
    if (last && on_complete_) Loop::runEvent(on_complete_);
}

}  // namespace gorvane
