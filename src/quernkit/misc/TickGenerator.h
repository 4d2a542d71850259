#pragma once

#include "quernkit/data/Updater.h"

namespace gorvane {

/// The one-second beat that all countdowns share. It starts with the first registration and never stops, but for a
/// loop's reset, after which the next registration starts it again.
class TickGenerator : private Updater {
public:
    /// Puts its statics back as a new process has them, so that one test does not leave the next a game.
    static void reset();
    static void register_(Callback<> callback);
    static void unregister(const Callback<>& callback);

private:
    TickGenerator() = default;
};

}  // namespace gorvane
