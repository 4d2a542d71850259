#pragma once

#include <string>

#include "standin/core/Context.h"

/// Reward code strings, such as "g0*500 $0*10 h12*1 c101*2 C1*3 e7*1": g gold, m mana, $ runes, H medals,
/// a action points, M mine gold, h hero, c shop item, C cubes of a tier, e (or T) equipment.
namespace standin {

/// Credits the rewards and reports them in the `rewarded` child of `parent`, which it returns. Calls add up.
Xml grant(Context& ctx, const std::string& code, Xml parent);
/// The same under the answer's root.
Xml grant(Context& ctx, const std::string& code);
/// The code as screens need it: heroes and equipment with their image and grade ("h12*1" gives "h12_13-4*1").
std::string shownReward(const std::string& code);

}  // namespace standin
