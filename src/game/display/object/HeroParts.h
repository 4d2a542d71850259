#pragma once

#include <string_view>

#include "game/data/Records.h"

namespace gorvane {

class Clip;

// What the rows, the card and the pages all show of a hero, into parts of the same names.

/// Fills "text_name", in the colour of the grade.
void showHeroName(Clip& screen, const Hero& hero);
/// Fills "mc_god".
void showHeroGod(Clip& screen, const Hero& hero);
/// Fills "text_atk" and "text_def", equipment included.
void showHeroStats(Clip& screen, Hero& hero);
/// A skill number of 0 hides the icon; gives whether there is a skill.
bool showSkillIcon(Clip& screen, std::string_view icon, int skill);

}  // namespace gorvane
