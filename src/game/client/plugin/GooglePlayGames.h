#pragma once

namespace gorvane {

/// Serves sign-in and achievements with the games service. Every sign-in request is answered.
class GooglePlayGames {
public:
    /// Puts its statics back as a new process has them, so that one test does not leave the next a game.
    static void reset();
    static void init();
};

}  // namespace gorvane
