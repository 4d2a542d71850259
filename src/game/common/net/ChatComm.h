#pragma once

#include <memory>
#include <string>

#include "quernkit/net/Request.h"

namespace gorvane {

/// The channel to the chat server, with a queue of its own. Its failures are only logged.
class ChatComm {
public:
    /// Puts its statics back as a new process has them, so that one test does not leave the next a game.
    static void reset();
    static void init(const std::string& base_url);
    static std::shared_ptr<Request> request(std::string page, AnswerHandler handler, Params params = {},
                                            Http::Twice twice = Http::Twice::harmful);
};

}  // namespace gorvane
