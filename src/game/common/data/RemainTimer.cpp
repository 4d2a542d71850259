/*
 * Counts down by one on each tick of TickGenerator, and is registered there only while it runs.
 */
#include "game/common/data/RemainTimer.h"

#include "quernkit/misc/TickGenerator.h"

namespace gorvane {

void RemainTimer::setCount(int seconds) {
    if (seconds <= 0) return tickOff();
    count = seconds;
    if (is_tick) return;
    is_tick = true;
    TickGenerator::register_({this, &RemainTimer::tick});
}

void RemainTimer::tickOff() {
    if (!is_tick) return;
    count = 0;
    is_tick = false;
    TickGenerator::unregister({this, &RemainTimer::tick});
}

void RemainTimer::tick() {
    if (--count <= 0) {
        // Stopped before complete fires, so that an observer can start a new countdown from there.
        // After setCount(2) the updates normally show 1 and then 0.
        tickOff();
        // An observer may drop the record that owns this countdown.
        const auto life = watch();
        complete.update();
        if (life.expired()) return;
    }
    update();
}

}  // namespace gorvane
