#pragma once

#include <functional>

namespace gorvane {

/// Turns the application's events into the `on_` signals, and ends the run on `goto_shutdown`.
class Device {
public:
    static void init();

    /// What lies over the game is offered the back key first, and answers whether it took it.
    static inline std::function<bool()> overlay_back_key;
};

}  // namespace gorvane
