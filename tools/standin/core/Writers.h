#pragma once

#include <string>

#include "standin/core/Context.h"

/// The elements that the answers of many pages share.
namespace standin {

/// `player` and `rank` under the answer's root, as things stand: call it after the page's changes.
void writePlayer(Context& ctx);
/// `town_effect` under the answer's root.
void writeTownEffect(Context& ctx);
/// `player_cube`.
void writeCubes(Context& ctx, Xml parent);
/// `cash_item` with the amount now owned.
Xml writeItem(Context& ctx, Xml parent, int item_id);
Xml writeHero(Xml parent, const Hero& hero, const std::string& name = "hero");
Xml writeEquip(Xml parent, const Equip& equip, const std::string& name = "equip");

/// The price and duration of raising a building to a level.
struct BuildCost {
    int req, gold, mana, medal, time;
};
BuildCost buildCost(int building, int level);

}  // namespace standin
