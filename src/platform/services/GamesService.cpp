/*
 * Answers a sign-in from the loop with the outcome that `Services` holds at that moment, and notes
 * achievements in its record.
 */
#include "platform/services/GamesService.h"

#include "platform/loop/Loop.h"
#include "platform/services/Services.h"

namespace gorvane {

bool GamesService::isSupported() {
    return Services::local();
}

void GamesService::signIn() {
    Loop::post({this, &GamesService::finishSignIn});
}

void GamesService::finishSignIn() {
    constexpr int REFUSED = 1;
    // Set before either signal fires, so that a handler that asks `isSignedIn` sees the new state.
    signed_in_ = Services::behaviour().games_sign_in_succeeds;
    if (signed_in_) {
        sign_in_succeeded.update();
    } else {
        sign_in_failed.updateWithParam(REFUSED, "The sign-in was refused.");
    }
}

GamesService::CurrentPlayer GamesService::currentPlayer() const {
    return {Services::lastingId("games_player"), Services::behaviour().games_player_name};
}

void GamesService::unlockAchievement(const std::string& id) {
    // The record is a set, so unlocking the same achievement twice leaves one entry.
    Services::record().achievements.insert(id);
}

}  // namespace gorvane
