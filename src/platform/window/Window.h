#pragma once

#include <memory>

namespace gorvane {

/// Shows the stage on the desktop and runs the loop on the real clock. The mouse is the finger, Esc the back key.
class Window {
public:
    /// Throws, with a sentence for the player, when there is no display.
    Window();
    ~Window();

    /// Until `Loop::quit` is called or the window is closed.
    void run();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace gorvane
