#pragma once

#include <string_view>

namespace gorvane {

class Xml;

/// The server's tunables: numbers by key, sent with the device login.
class Value {
public:
    /// Puts its statics back as a new process has them, so that one test does not leave the next a game.
    static void reset();
    static void init(const Xml& answer);

    /// 0 for a key that was never sent; not-a-number for a value that was no number.
    static double getV(std::string_view key);
    /// The same, truncated; not-a-number gives 0.
    static int getInt(std::string_view key);
};

}  // namespace gorvane
