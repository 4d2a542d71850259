/*
 * Fills the parts that different views of a hero have in common, finding them by name on whatever
 * clip is passed in.
 */
#include "game/display/object/HeroParts.h"

#include "game/data/Hero.h"
#include "game/data/define/ConstString.h"
#include "platform/clips/Clip.h"
#include "quernkit/utils/Numeric.h"

namespace gorvane {

void showHeroName(Clip& screen, const Hero& hero) {
    screen.setText("text_name", hero.name);
    screen.text("text_name").setColor(Color::rgb(ConstString::getGradeColor(hero.grade)));
}

void showHeroGod(Clip& screen, const Hero& hero) {
    screen.show("mc_god", hero.god_type != 0);
    screen.setFrame("mc_god", hero.god_type);
}

void showHeroStats(Clip& screen, Hero& hero) {
    // Brings the equipment's share up to date before the totals are read, which is why the hero is
    // not const here.
    hero.setEquipStat();
    screen.setText("text_atk", Numeric::commaInt(hero.get_last_atk()));
    screen.setText("text_def", Numeric::commaInt(hero.get_last_def()));
}

bool showSkillIcon(Clip& screen, std::string_view icon, int skill) {
    // A negative number hides the icon just as 0 does.
    screen.show(icon, skill > 0);
    screen.setFrame(icon, skill);
    return skill > 0;
}

}  // namespace gorvane
