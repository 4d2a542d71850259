/*
 * Picks random equipment of a grade and tells whether more heroes or equipment still fit.
 */
#include "standin/social/Armoury.h"

#include <algorithm>
#include <vector>

#include "standin/core/Rules.h"

namespace standin {

int randomEquipModel(Context& ctx, int grade) {
    std::vector<int> ids;
    for (const Row& row : World::rows("equip")) {
        if (row.integer("grade") == grade) ids.push_back(row.id());
    }
    return ctx.pick(ids);
}

bool hasRoomForHeroes(const State& state, int count) {
    // A full house is allowed: with 48 of 50 places taken, two more heroes fit and three do not.
    return std::ssize(state.heroes) + count <= maxHeroes(state);
}

bool hasRoomForEquip(const State& state) {
    // A hero_id of 0 marks a piece that nobody wears.
    return std::ranges::count(state.equips, 0, &Equip::hero_id) < maxEquips(state);
}

}  // namespace standin
