/*
 * Reads a quest with its numbered conditions, then derives two ordering numbers from its states
 * and its group type. waitsFor and allReached answer from the slots filled here.
 */
#include "game/data/model/Quest.h"

#include <algorithm>

#include "platform/base/Strings.h"

namespace gorvane {

void Quest::setData(const Xml& element) {
    if (!element) return;
    Bean::setData(element);
    for (int n = 1; Slot & slot : slots) {
        // Each slot is replaced whole, so nothing of an earlier step remains in it.
        slot = {.number = n,
                .cond = element.text(cat("cond", n)),
                .cond_type = element.text(cat("cond_type", n)),
                .count = element.integer(cat("count", n)),
                .value = element.integer(cat("value", n)),
                .max_count = element.integer(cat("max_count", n))};
        ++n;
    }
    script_xml = element.rows("script", "l");

    if (seq_state == STATE_READY) state_order = 1;
    if (seq_state == STATE_PREACCEPT) state_order = 2;
    if (seq_state == STATE_PROGRESS) state_order = 3;
    // Must stay after the step states, as it overrides them: a ready step in a complete group gets
    // 10, not 1.
    if (group_state == GSTATE_COMPLETE) state_order = 10;

    if (group_type == "Tutorial") group_type_orde = 1;
    if (group_type == "Event") group_type_orde = 2;
    if (group_type == "Daily") group_type_orde = 3;
    if (group_type == "Normal") group_type_orde = 4;
}

bool Quest::waitsFor(std::string_view code) const {
    // An empty code is refused because it would match a slot whose cond is empty.
    return !code.empty() && std::ranges::find(slots, code, &Slot::cond) != slots.end();
}

bool Quest::allReached() const {
    // A slot with count 0 and max_count 0 passes, so it does not hold back the others.
    return std::ranges::all_of(slots, &Slot::reached);
}

}  // namespace gorvane
