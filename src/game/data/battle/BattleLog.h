#pragma once

#include <string>

#include "platform/data/Xml.h"

namespace gorvane {

/// One step of a fight as the server computed it.
struct BattleLog {
    /// The `delay` that stands for the step kind's own wait.
    static constexpr int DEFAULT_DELAY = -1;

    void setData(const Xml& log);

    int turn = 0;
    std::string type;
    /// The acting army; slot 0 is the support hero.
    int s_side = 0;
    int s_idx = 0;
    int t_side = 0;
    int t_idx = 0;
    /// A skill effect's number, a bonus or a state, by `type`.
    std::string name;
    /// Troops lost or restored, or a bonus change in ten-thousandths.
    int value = 0;
    /// Frames until the next step.
    int delay = 0;
};

}  // namespace gorvane
