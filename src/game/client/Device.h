#pragma once

namespace gorvane {

/// Turns the application's events into the `on_` signals, and ends the run on `goto_shutdown`.
class Device {
public:
    static void init();
};

}  // namespace gorvane
