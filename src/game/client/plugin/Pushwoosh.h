#pragma once

namespace gorvane {

/// Registers the device for push notifications and hands its token to the game server.
class Pushwoosh {
public:
    /// Each call registers anew.
    static void init();
};

}  // namespace gorvane
