/*
 * Keeps a time that moves on only in advanceTo, and runs timers, frame calls and posted callbacks
 * against it. They wait in one State; advanceTo runs the earliest due frame or timer, then looks
 * again, since each may schedule or cancel others, and takes the posted ones last. Due callbacks
 * go through runEvent, which turns exceptions into faults and asks for the next frame. The State
 * belongs to the loop's thread, except the atomic frame number and the posted queue and waker,
 * which a mutex guards.
 */
#include "platform/loop/Loop.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <map>
#include <mutex>
#include <utility>

#include "platform/base/ThreadTime.h"
#include "platform/base/Trace.h"

namespace gorvane {
namespace {

struct Timer {
    std::shared_ptr<Callback<>> callback;
    double period = 0;
};

double systemEpochMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
}

struct State {
    double now = 0;
    double epoch_at_start = systemEpochMs();
    /// Read from other threads too: a clip made anywhere, as the stand-in's pictures are, notes the frame it was made
    /// in.
    std::atomic<long> frame = 0;
    /// The earliest frame that was asked for.
    std::optional<long> frame_wanted;
    bool quitting = false;
    int event_depth = 0;
    /// Whether anyone has asked for the longest event: the thread's clock costs a call into the system at each
    /// reading, which a game that nobody watches does not pay.
    bool events_watched = false;
    double longest_event_ms = 0;
    // Keyed by due time, as the calls below are by due frame; equal keys keep the order they were
    // added in.
    std::multimap<double, Timer> timers;
    std::multimap<long, std::shared_ptr<Callback<>>> frame_calls;
    std::vector<std::shared_ptr<const void>> kept;
    std::vector<std::string> faults;
    Signal<> on_frame;

    std::mutex posting;
    std::vector<Callback<>> posted;
    std::function<void()> wake;
};

/// Never destroyed, so that other statics may still use the loop while the program ends.
State& state() {
    static State& state = *new State;
    return state;
}

double timeOfFrame(long frame) {
    return static_cast<double>(frame) * FRAME_MS;
}

// The frame that a time falls in: 100 ms / 41.67 = 2.4 gives frame 2. The small addition keeps a
// time made by timeOfFrame from rounding down into the frame before.
long frameAt(double ms) {
    return std::lround(std::floor(ms / FRAME_MS + 1e-6));
}

/// Calls that were cancelled, or whose owner is gone, wake nobody.
template <class Key, class Entry, class Lapsed>
void dropLapsed(std::multimap<Key, Entry>& calls, const Lapsed& lapsed) {
    while (!calls.empty() && lapsed(calls.begin()->second)) calls.erase(calls.begin());
}

std::optional<long> nextFrameCall() {
    State& s = state();
    dropLapsed(s.frame_calls, [](const std::shared_ptr<Callback<>>& call) { return !*call; });
    if (s.frame_calls.empty()) return std::nullopt;
    return s.frame_calls.begin()->first;
}

std::optional<long> nextFrame() {
    const State& s = state();
    const std::optional<long> call = nextFrameCall();
    if (!s.frame_wanted) return call;
    return std::min(*s.frame_wanted, call.value_or(*s.frame_wanted));
}

std::optional<double> nextTimer() {
    State& s = state();
    dropLapsed(s.timers, [](const Timer& timer) { return !*timer.callback; });
    if (s.timers.empty()) return std::nullopt;
    return s.timers.begin()->first;
}

// Events can nest, so only the outermost is timed and releases the kept objects; an inner one
// returns at the depth check. The release counts in the measured time.
void guarded(const std::function<void()>& work) {
    State& s = state();
    const bool timed = s.event_depth == 0 && s.events_watched;
    const double start = timed ? threadMs() : 0;
    ++s.event_depth;
    try {
        work();
    } catch (...) {
        Loop::fault(whatWasThrown());
    }
    if (--s.event_depth > 0) return;
    while (!s.kept.empty()) std::exchange(s.kept, {});
    if (timed) s.longest_event_ms = std::max(s.longest_event_ms, threadMs() - start);
}

void runPosted() {
    State& s = state();
    while (true) {
        std::vector<Callback<>> batch;
        {
            // Held for the swap alone, so that a callback may itself post. What it posts forms the
            // next batch and runs before this returns.
            const std::lock_guard lock(s.posting);
            batch.swap(s.posted);
        }
        if (batch.empty()) return;
        for (const Callback<>& callback : batch) Loop::runEvent(callback);
    }
}

void runFrame(long frame) {
    State& s = state();
    s.now = std::max(s.now, timeOfFrame(frame));
    s.frame = frame;
    if (s.frame_wanted <= frame) s.frame_wanted.reset();
    // Guarded but not run as an event, so a frame does not by itself ask for another.
    guarded([&] { s.on_frame.update(); });
    while (!s.frame_calls.empty() && s.frame_calls.begin()->first <= frame) {
        // Leaves the queue before it runs. If it calls afterFrames again, that lands at least one
        // frame on, so this loop ends.
        const Callback<> callback = *s.frame_calls.extract(s.frame_calls.begin()).mapped();
        if (callback) Loop::runEvent(callback);
    }
}

void runFirstTimer() {
    State& s = state();
    auto node = s.timers.extract(s.timers.begin());
    const Callback<> callback = *node.mapped().callback;
    s.now = std::max(s.now, node.key());
    s.frame = std::max(s.frame.load(), frameAt(s.now));
    if (!callback) return;
    if (node.mapped().period > 0) {
        // Counted from when it was due, not from the time asked for, so it does not drift: every
        // 100 ms falls at 100, 200 and 300 even if time advances to 350 in one step. It goes back
        // before the call so that the callback can cancel it.
        node.key() += node.mapped().period;
        s.timers.insert(std::move(node));
    }
    // Lets go of a one-time callback, so its handle is not pending while it runs.
    node = {};
    Loop::runEvent(callback);
}

Scheduled addTimer(double ms, double period, Callback<> callback) {
    const auto shared = std::make_shared<Callback<>>(std::move(callback));
    state().timers.emplace(state().now + std::max(0.0, ms), Timer{shared, period});
    return Scheduled(shared);
}

}  // namespace

void Scheduled::cancel() {
    // Only empties the callback; the queue entry stays until its turn comes and is then dropped.
    // Once a one-time call has begun, this does nothing.
    if (const auto callback = callback_.lock()) *callback = {};
}

bool Scheduled::pending() const {
    const auto callback = callback_.lock();
    return callback && *callback;
}

double Loop::now() {
    return state().now;
}

double Loop::epochNow() {
    return state().epoch_at_start + state().now;
}

long Loop::frameNumber() {
    return state().frame;
}

Scheduled Loop::afterFrames(double frames, Callback<> callback) {
    // Also catches NaN. The call is direct, not an event, so what it throws reaches the caller.
    if (!(frames > 0)) {
        callback();
        return {};
    }
    const auto shared = std::make_shared<Callback<>>(std::move(callback));
    state().frame_calls.emplace(state().frame + std::lround(std::ceil(frames)), shared);
    return Scheduled(shared);
}

Scheduled Loop::afterMs(double ms, Callback<> callback) {
    return addTimer(ms, 0, std::move(callback));
}

Scheduled Loop::everyMs(double ms, Callback<> callback) {
    // At least 1 ms, since a period of 0 would make the timer run only once.
    const double period = std::max(1.0, ms);
    return addTimer(period, period, std::move(callback));
}

void Loop::post(Callback<> callback) {
    const std::lock_guard lock(state().posting);
    state().posted.push_back(std::move(callback));
    // Runs with the lock held, so the waker must not call post or setWaker.
    if (state().wake) state().wake();
}

void Loop::keepAlive(std::shared_ptr<const void> object) {
    if (state().event_depth > 0) state().kept.push_back(std::move(object));
}

void Loop::runEvent(const std::function<void()>& event) {
    guarded(event);
    requestFrame();
}

double Loop::takeLongestEventMs() {
    state().events_watched = true;
    return std::exchange(state().longest_event_ms, 0);
}

void Loop::fault(const std::string& what) {
    constexpr std::size_t MOST_REMEMBERED = 1000;
    trace("[Fault] " + what);
    if (state().faults.size() < MOST_REMEMBERED) state().faults.push_back(what);
}

const std::vector<std::string>& Loop::faults() {
    return state().faults;
}

Signal<>& Loop::onFrame() {
    return state().on_frame;
}

void Loop::requestFrame(long in_frames) {
    State& s = state();
    // At frame 10, a request for 5 gives 15, and an event then brings it forward to 11; a later
    // request does not put it off.
    const long frame = s.frame + std::max(1L, in_frames);
    s.frame_wanted = std::min(frame, s.frame_wanted.value_or(frame));
}

void Loop::quit() {
    state().quitting = true;
}

bool Loop::quitting() {
    return state().quitting;
}

void Loop::setEpoch(double epoch_ms) {
    state().epoch_at_start = epoch_ms - state().now;
}

void Loop::setWaker(std::function<void()> wake) {
    const std::lock_guard lock(state().posting);
    state().wake = std::move(wake);
}

void Loop::advanceTo(double ms) {
    State& s = state();
    while (true) {
        const auto frame = nextFrame();
        const auto timer = nextTimer();
        const bool frame_due = frame && *frame <= frameAt(ms);
        const bool timer_due = timer && *timer <= ms;
        // A frame goes ahead of a timer that falls in it or later: with a timer at 100 ms, frame 2
        // (83.3 ms) runs before it and frame 3 (125 ms) after.
        if (frame_due && (!timer_due || *frame <= frameAt(*timer))) {
            runFrame(*frame);
        } else if (timer_due) {
            runFirstTimer();
        } else {
            break;
        }
    }
    // The clock reaches this time even if nothing was due, and never goes back. Posted callbacks
    // run at it, and the frame they ask for waits for a later call.
    s.now = std::max(s.now, ms);
    s.frame = std::max(s.frame.load(), frameAt(s.now));
    runPosted();
}

void Loop::reset() {
    State& s = state();
    s.timers.clear();
    s.frame_calls.clear();
    s.now = 0;
    s.frame = 0;
    s.epoch_at_start = systemEpochMs();
    s.frame_wanted.reset();
    s.kept.clear();
    s.faults.clear();
    s.quitting = false;
    s.events_watched = false;
    s.longest_event_ms = 0;
    const std::lock_guard lock(s.posting);
    s.posted.clear();
}

namespace {

std::optional<double> deadline(bool with_frames, bool timers_on_frames) {
    State& s = state();
    if (const std::lock_guard lock(s.posting); !s.posted.empty()) return s.now;
    std::optional<double> deadline;
    if (const auto frame = with_frames ? nextFrame() : nextFrameCall()) deadline = timeOfFrame(*frame);
    if (auto timer = nextTimer()) {
        // A timer at 100 ms, in frame 2, gives frame 3 at 125 ms; one exactly on a frame's start
        // waits for the following frame.
        if (with_frames && timers_on_frames) timer = timeOfFrame(frameAt(*timer) + 1);
        deadline = std::min(deadline.value_or(INFINITY), *timer);
    }
    return deadline;
}

}  // namespace

std::optional<double> Loop::nextDeadline(bool with_frames) {
    return deadline(with_frames, false);
}

std::optional<double> Loop::nextWake(bool with_frames) {
    return deadline(with_frames, true);
}

}  // namespace gorvane
