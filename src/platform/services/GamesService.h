#pragma once

#include <string>

#include "platform/base/Signal.h"

namespace gorvane {

/// Sign-in and achievements. Only to be made where it is supported.
class GamesService : public Lifetime {
public:
    struct CurrentPlayer {
        std::string id;
        std::string name;
    };

    static bool isSupported();

    Signal<> sign_in_succeeded;
    /// Error id and reason.
    Signal<int, const std::string&> sign_in_failed;

    void signIn();
    void signOut() { signed_in_ = false; }
    bool isSignedIn() const { return signed_in_; }

    CurrentPlayer currentPlayer() const;
    void unlockAchievement(const std::string& id);

private:
    void finishSignIn();

    bool signed_in_ = false;
};

}  // namespace gorvane
