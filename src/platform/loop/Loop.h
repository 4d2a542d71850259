#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Signal.h"

namespace gorvane {

constexpr int FRAME_RATE = 24;
constexpr double FRAME_MS = 1000.0 / FRAME_RATE;

/// A duration in seconds, as the frames that tweens and delayed calls count in.
constexpr double seconds(double count) {
    return count * FRAME_RATE;
}

/// A handle on a delayed call or timer. Dropping the handle does not cancel it.
class Scheduled {
public:
    Scheduled() = default;
    explicit Scheduled(std::weak_ptr<Callback<>> callback) : callback_(std::move(callback)) {}

    void cancel();
    bool pending() const;

private:
    std::weak_ptr<Callback<>> callback_;
};

/// The one thread's events and its time. Whoever runs the application (the window, or the headless player) moves the
/// time with `advanceTo`, so the same game runs on the real clock and on a virtual one.
class Loop {
public:
    /// Milliseconds since the start.
    static double now();
    /// Milliseconds since the epoch.
    static double epochNow();
    static long frameNumber();

    /// Calls back in the given number of display frames; 0 frames means at once, before this returns.
    static Scheduled afterFrames(double frames, Callback<> callback);
    static Scheduled afterMs(double ms, Callback<> callback);
    static Scheduled everyMs(double ms, Callback<> callback);

    /// Calls back as an event of its own, after the current one. This alone may be called from any thread.
    static void post(Callback<> callback);

    /// Holds an object until the current event has ended.
    static void keepAlive(std::shared_ptr<const void> object);

    /// Runs one event. An exception ends that event only, and counts as a fault.
    static void runEvent(const std::function<void()>& event);
    /// The most processor time in milliseconds that one event has taken on the loop's thread since the last call. The
    /// first call begins the count and gives 0.
    static double takeLongestEventMs();

    /// Logs a programming error that the game can play on from. Tests fail on any.
    static void fault(const std::string& what);
    static const std::vector<std::string>& faults();

    /// Fired in each frame that is due: the one after any event, and those asked for with `requestFrame`.
    static Signal<>& onFrame();
    /// Asks for the frame that many frames from now, unless an earlier one is due anyway.
    static void requestFrame(long in_frames = 1);

    static void quit();
    static bool quitting();

    // For whoever runs the application:

    /// Sets what `epochNow` gives at this moment.
    static void setEpoch(double epoch_ms);
    /// Called, from any thread, when `post` has queued something.
    static void setWaker(std::function<void()> wake);
    /// Runs what was posted, and every timer and frame due up to that time, in order.
    static void advanceTo(double ms);
    /// As in a process that has just started, for tests that run one after another in one process: the clock starts
    /// again at 0, and every timer, call, kept object and fault is dropped. The frame's listeners stay.
    static void reset();
    /// When `advanceTo` will next have something to do, if ever. Without frames, only timers, what was posted and
    /// calls in so many frames count: what a loop that draws nothing must wake for.
    static std::optional<double> nextDeadline(bool with_frames = true);
    /// The same for a loop that draws on a real clock: with frames, a timer waits for the frame that follows it, in
    /// which what it changes is drawn, so that one wake serves both.
    static std::optional<double> nextWake(bool with_frames);
};

}  // namespace gorvane
