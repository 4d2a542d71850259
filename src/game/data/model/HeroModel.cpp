/*
 * Works out a hero's attack and defence at a level. Both getters pass their base and three pairs
 * of growth and bonus to statAt, which takes the limits of the bands from Value.
 */
#include "game/data/model/HeroModel.h"

#include <array>

#include "game/data/Value.h"
#include "platform/base/Numbers.h"

namespace gorvane {
namespace {

struct Band {
    double growth;
    int end_bonus;
};

/// Truncates after each band, as the server does.
int statAt(double level, int base, const std::array<Band, 3>& bands) {
    const double second_band = Value::getV("ValueMaxHeroLevel60");
    const double third_band = Value::getV("ValueMaxHeroLevel70");
    // Level 1 gives the plain base. With base 100 and growth 2.5, level 4 gives 100 + 3 * 2.5 =
    // 107.5, cut to 107.
    if (level < second_band) return toInt(base + (level - 1) * bands[0].growth);

    int stat = toInt(base + (second_band - 1) * bands[0].growth) + bands[0].end_bonus;
    // A hero exactly at second_band has the first bonus already, but no growth from the second
    // band yet.
    if (level < third_band) return toInt(stat + (level - second_band) * bands[1].growth);

    stat = toInt(stat + (third_band - second_band) * bands[1].growth + bands[1].end_bonus);
    stat = toInt(stat + (level - third_band) * bands[2].growth);
    return level >= Value::getV("MaxHeroLevel") ? stat + bands[2].end_bonus : stat;
}

}  // namespace

int HeroModel::get_atk(int level) const {
    return statAt(level, base_atk, {{{diff_atk, ext_atk}, {diff_atk2, ext_atk2}, {diff_atk3, ext_atk3}}});
}

int HeroModel::get_def(int level) const {
    return statAt(level, base_def, {{{diff_def, ext_def}, {diff_def2, ext_def2}, {diff_def3, ext_def3}}});
}

}  // namespace gorvane
