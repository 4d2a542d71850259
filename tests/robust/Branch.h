#pragma once

#include <functional>
#include <string>

namespace gorvane {

class Game;

/// What a branch returned, or else why it ended: what it threw, its crash or its hang.
struct BranchResult {
    bool ok = false;
    std::string text;
};

/// Plays on in a copy of the process, client and stand-in alike, and leaves the original as it was. So many trials
/// share one login, none of them is troubled by the one before, and a crash names its trial.
BranchResult branch(Game& game, const std::function<std::string()>& play);

}  // namespace gorvane
