#pragma once

#include <memory>
#include <optional>

namespace gorvane {

/// Shows the stage on the desktop and runs the loop on the real clock. The mouse is the finger, Esc the back key.
class Window {
public:
    /// Throws, with a sentence for the player, when there is no display.
    Window();
    ~Window();

    /// Until `Loop::quit` is called or the window is closed.
    void run();

    // For a benchmark that keeps the time itself, a turn of `run` at a time:

    /// Shows what changed on the stage, then handles the events that have come, without waiting for more. Gives the
    /// number of rectangles that it sent to the screen.
    int turn();
    /// When, on the loop's clock, the window would next wake unless an event came. While it is hidden, or covered
    /// whole by other windows, only timers, answers and calls in so many frames wake it, as nothing is drawn.
    std::optional<double> nextWake() const;
    /// As if the player had put it away or brought it back.
    void setShown(bool shown);
    /// As if the player had resized it, in the window's points.
    void setSize(int width, int height);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace gorvane
