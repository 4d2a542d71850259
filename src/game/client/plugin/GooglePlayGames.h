#pragma once

namespace gorvane {

/// Serves sign-in and achievements with the games service. Every sign-in request is answered.
class GooglePlayGames {
public:
    static void init();
};

}  // namespace gorvane
