#pragma once

#include <string>

namespace gorvane {

/// Running numbers by name.
class Counter {
public:
    /// Puts its statics back as a new process has them, so that one test does not leave the next a game.
    static void reset();
    /// 1 on the first call with a name, then 2, and so on.
    static int next(const std::string& name);
};

}  // namespace gorvane
