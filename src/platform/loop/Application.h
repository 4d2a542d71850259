#pragma once

#include "platform/base/Renew.h"
#include "platform/base/Signal.h"

namespace gorvane {

enum class Key { back, enter, backspace, erase, left, right, up, down, home, end };

/// What the device tells the application. To end it, call `Loop::quit`.
class Application {
public:
    /// Puts its statics back as a new process has them, so that one test does not leave the next a game.
    static void reset() { renew(key_down, key_up, activated, deactivated, exiting); }
    static inline Signal<Key> key_down;
    static inline Signal<Key> key_up;
    static inline Signal<> activated;
    static inline Signal<> deactivated;
    static inline Signal<> exiting;

    /// False in the headless player.
    static bool hasWindow() { return has_window_; }

    /// Has the window show the whole stage anew, as after a time in the background.
    static void redrawAll() { redraw_wanted_ = true; }

private:
    friend class Window;
    static inline bool has_window_ = false;
    static inline bool redraw_wanted_ = false;
};

}  // namespace gorvane
