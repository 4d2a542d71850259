/*
 * Reads an army in two passes, first the declared nodes through Bean, then what is derived from
 * them or sits in child elements.
 */
#include "game/data/battle/BattleObject.h"

#include <vector>

#include "game/data/Binding.h"
#include "game/data/Hero.h"
#include "platform/base/Numbers.h"

namespace gorvane {

void BattleObject::setData(const Xml& object) {
    constexpr double BONUS_UNIT = 10000;
    Bean::setData(object);
    // Must follow the Bean pass, which fills `amount`.
    max_amount = amount;
    // A rate of 0.25 is kept as 2500.
    b_atk = toInt(object.real("b_atk") * BONUS_UNIT);
    b_def = toInt(object.real("b_def") * BONUS_UNIT);

    const Xml unit = object.child("unit");
    unit_id = unit.integer("id");
    unit_image = unit.integer("image");
    unit_level = unit.integer("level");

    std::vector<Xml> heroes = object.children("hero");
    // Makes both indexes valid with fewer than two heroes and drops any beyond the second.
    heroes.resize(2);
    hero1 = bindOne<Hero>(heroes[0]);
    hero2 = bindOne<Hero>(heroes[1]);
}

}  // namespace gorvane
