#pragma once

namespace gorvane {

/// Serves the portal-login signals with the streaming platform.
class Afreeca {
public:
    /// Against the live service, or else the one for development.
    static void init(bool live);
};

}  // namespace gorvane
