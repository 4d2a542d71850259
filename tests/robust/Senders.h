#pragma once

#include "support/Game.h"

namespace gorvane {

/// One page of the game server, and how the client comes to send it.
struct Sender {
    using Step = std::function<void(Game&)>;

    /// What the player is told of: a refusal, an answer that never came, both or, as with polls, neither.
    enum Tells { NOTHING = 0, REFUSAL = 1, FAILURE = 2, BOTH = 3 };

    std::string page;
    /// Brings up the screen, and whatever else must come first.
    Step open;
    Step send;
    Tells tells = BOTH;
};

/// Senders that set out from the same point of a run.
struct SenderGroup {
    /// At the title, the senders are steps of the login, and after a failure there is no second try.
    enum Start { TITLE, INTRO, TOWN };

    std::string name;
    Start start;
    GameOptions options;
    std::vector<Sender> senders;
};

std::vector<SenderGroup> senderGroups();

}  // namespace gorvane
