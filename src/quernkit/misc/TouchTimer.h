#pragma once

#include <string>

namespace gorvane {

/// Gates, by key, that let something happen at most once in a while. Times are milliseconds.
class TouchTimer {
public:
    /// Puts its statics back as a new process has them, so that one test does not leave the next a game.
    static void reset();
    static constexpr double SHORT_TIME = 5'000;
    static constexpr double DEFAULT_TIME = 30'000;
    static constexpr double LONG_TIME = 300'000;
    static constexpr double HOUR_TIME = 3'600'000;
    static constexpr double DATE_TIME = 86'400'000;

    /// True when the gate is open, and then shuts it for `ms`.
    static bool check(const std::string& key, double ms = 0);
    static void expire(const std::string& key);
    static void touch(const std::string& key, double ms);
};

}  // namespace gorvane
