#pragma once

#include "quernkit/data/Updater.h"

namespace gorvane {

/// A countdown of whole seconds, itself the signal of each step. On the last step `complete` fires first.
class RemainTimer : public Updater {
public:
    /// Seconds left, and 0 while stopped. Only the countdown writes this and `is_tick`.
    int count = 0;
    bool is_tick = false;
    /// Fired when the count runs out, but not when the countdown is stopped.
    Updater complete;

    /// Starts or resets the countdown; 0 or less stops it.
    void setCount(int seconds);
    void tickOff();

private:
    void tick();
};

}  // namespace gorvane
