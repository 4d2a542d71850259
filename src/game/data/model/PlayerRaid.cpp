/*
 * Fills the raid record, then sets its timer from the delayup_remain just read.
 */
#include "game/data/model/PlayerRaid.h"

namespace gorvane {

void PlayerRaid::setData(const Xml& element) {
    if (!element) return;
    Bean::setData(element);
    start_remain.setCount(delayup_remain);
}

}  // namespace gorvane
