#pragma once

#include <string>
#include <vector>

#include "standin/core/Context.h"

/// The other players: <rival id name level god territory/> rows.
namespace standin {

/// The heroes in army slots 1 and up that suit a player level. The same arguments give the same heroes.
std::vector<Hero> heroesOfLevel(int level, int god, int variety);
/// A false row when nobody has that name.
Row rivalNamed(const std::string& name);
/// The first is the rival's portrait.
std::vector<Hero> rivalHeroes(const Row& rival);
/// Its place by territory, the player counted in.
int rivalRank(const Context& ctx, const Row& rival);
/// The ids of different rivals, drawn from those closest to the player's level.
std::vector<int> rivalsNear(Context& ctx, int count);
/// Its guild's short name; empty without a guild.
std::string guildTagOf(Context& ctx, int rival_id);

/// Sets `image` and the `deploy_` fields of a `battle_player`.
Xml writeLineup(Xml out, const std::vector<Hero>& heroes);
/// A `battle_player` for a rival, and for the player.
Xml writeRival(Context& ctx, Xml parent, const Row& rival);
Xml writeSelf(Context& ctx, Xml parent);

}  // namespace standin
