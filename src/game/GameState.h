#pragma once

namespace gorvane {

/// What the game keeps in statics for the whole run: its screens' stacks, its logic, its data and the device's signals.
class GameState {
public:
    /// Puts all of it back as a new process has it. The game runs once a process; whoever plays it again in the same
    /// process, as the tests do, calls this between.
    static void reset();
};

}  // namespace gorvane
