#pragma once

#include <memory>
#include <string>

#include "quernkit/net/Request.h"

namespace gorvane {

/// What stands over the screen while a request is under way.
enum class Loading {
    none,
    shown,
    /// The loading window without its backdrop.
    clear,
};

/// How a request is shown to the player, and what its answer must pass.
struct RequestOptions {
    /// A request that raises the window and gets no answer tells the player so; any other fails in silence.
    Loading loading = Loading::none;
    /// Runs `checkMessage` first, so that the handler only sees accepted answers.
    bool check = false;
    bool post = false;
    /// Called instead of the handler after a transport failure, or for a body that is not XML.
    FailureHandler failed;
    /// Called instead of the handler when the check has refused the answer.
    Callback<> refused;
    /// Leaves telling the player of a failure to `failed`.
    bool quiet = false;
    /// A read may go to the server twice, and so ride on a connection kept from an earlier request.
    Http::Twice twice = Http::Twice::harmful;
};

/// The channel to the game server. It raises the loading window for a request and lowers it, exactly once, before any
/// of the request's callbacks runs.
class Comm {
public:
    /// Puts its statics back as a new process has them, so that one test does not leave the next a game.
    static void reset();
    static void init(const std::string& base_url);

    static std::shared_ptr<Request> request(std::string page, AnswerHandler handler, Params params = {},
                                            RequestOptions options = {});

    /// The usual request of a player's action: loading shown, answer checked. `release` runs whenever the handler
    /// does not.
    static void action(std::string page, AnswerHandler handler, Params params = {}, Callback<> release = {});
};

}  // namespace gorvane
