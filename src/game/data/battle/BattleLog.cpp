/*
 * Copies one fight step out of its XML element by attribute name; each call overwrites all the
 * fields, so nothing of an earlier step stays behind.
 */
#include "game/data/battle/BattleLog.h"

#include <string_view>

#include "platform/base/Numbers.h"

namespace gorvane {

void BattleLog::setData(const Xml& log) {
    const auto number = [&](std::string_view attribute) { return toInt(log.attribute(attribute)); };
    turn = number("turn");
    type = log.attribute("type");
    s_side = number("s_side");
    s_idx = number("s_idx");
    t_side = number("t_side");
    t_idx = number("t_idx");
    name = log.attribute("name");
    value = number("value");
    delay = number("delay");
}

}  // namespace gorvane
