#pragma once

#include "game/common/data/RemainTimer.h"
#include "platform/base/Numbers.h"

namespace gorvane {

/// How a construction or a research stands. The values are also the frames of their dialogs.
enum class WorkState { idle = 1, running, finished };

/// For the building or research `id`, when the player is working on `busy_id`.
inline WorkState workState(int id, int busy_id, const RemainTimer& remain) {
    if (busy_id <= 0 || busy_id != id) return WorkState::idle;
    return remain.count > 0 ? WorkState::running : WorkState::finished;
}

/// The share of a work of that many seconds that is done.
inline double workDone(const RemainTimer& remain, int seconds) {
    return remain.count > 0 ? ratioOf(static_cast<double>(seconds) - remain.count, seconds) : 1;
}

}  // namespace gorvane
