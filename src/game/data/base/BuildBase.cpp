/*
 * Holds a building's template together with two sets of figures that arrive separately: the
 * effects of the present level and the offer for the next. setData() binds the template and zeroes
 * the present effects, so setCurr() has to follow it. The text methods then format whichever
 * figures were stored last.
 */
#include "game/data/base/BuildBase.h"

#include <array>
#include <iterator>

#include "game/data/GameData.h"
#include "game/data/Lookup.h"
#include "platform/base/Strings.h"
#include "quernkit/localization/L.h"

namespace gorvane {
namespace {

constexpr std::array EFFECT_KEYS = {
    "UI_TEXT.POPUP_UPGRADE.CONSTRUCTION", "UI_TEXT.POPUP_UPGRADE.PRODUCTION", "UI_TEXT.POPUP_UPGRADE.STORAGE",
    "UI_TEXT.POPUP_UPGRADE.HERO_ATK",     "UI_TEXT.POPUP_UPGRADE.RESEARCH",   "UI_TEXT.POPUP_UPGRADE.DEF",
    "UI_TEXT.POPUP_UPGRADE.MAX_SLOT",     "UI_TEXT.POPUP_UPGRADE.ATK",
};

}  // namespace

void BuildBase::setData(const Xml& element) {
    if (!element) return;
    Bean::setData(element);
    curr_effect1 = curr_effect2 = curr_effect3 = curr_effect4 = 0;
    // The list has one place for each idx from 1 to 6; other buildings keep the state_order they
    // had.
    if (isTownBuilding()) state_order = nthOf(idx, {2, 5, 3, 6, 4, 1});
}

void BuildBase::setNext(const Xml& row) {
    next_level = row.integer("level");
    next_gold = row.integer("gold");
    next_req = row.integer("req");
    next_mana = row.integer("mana");
    next_medal = row.integer("medal");
    next_time_ = row.integer("time");
    next_effect1 = row.real("effect1");
    next_effect2 = row.real("effect2");
    next_effect3 = row.real("effect3");
    next_effect4 = row.real("effect4");
}

// Only the level is marked. The other next_ fields keep the last offer, so next_level has to be
// checked before they are used.
void BuildBase::resetNext() {
    next_level = NO_UPGRADE;
}

void BuildBase::setCurr(const Xml& row) {
    curr_effect1 = row.real("effect1");
    curr_effect2 = row.real("effect2");
    curr_effect3 = row.real("effect3");
    curr_effect4 = row.real("effect4");
}

// The base time is stored and scaled at each call, so a change of the town's speed shows without
// new data.
int BuildBase::getNextTime() const {
    return GameData::town_effect.buildTime(next_time_);
}

std::string BuildBase::getCurrEffectStr() const {
    return effectText(curr_effect1);
}

std::string BuildBase::getNextEffectStr() const {
    return effectText(next_effect1);
}

std::string BuildBase::getEffectString() const {
    // idx counts from 1 and the array from 0. The array reaches past the six town buildings, so
    // idx 7 and 8 have a text too.
    if (idx < 1 || idx > std::ssize(EFFECT_KEYS)) return {};
    return L::g(EFFECT_KEYS[idx - 1]);
}

bool BuildBase::isTownBuilding() const {
    return idx >= CONSTRUCTION_BASE && idx <= FORTRESS;
}

// Town buildings hold their effect as a fraction, so 0.125 reads "12.5%"; for the others the
// number itself is shown.
std::string BuildBase::effectText(double effect) const {
    return isTownBuilding() ? toFixed(effect * 100, 1) + "%" : toPlain(effect);
}

}  // namespace gorvane
