#pragma once

#include "standin/core/Context.h"

/// What summons, mixes, letters and loot share when they hand out heroes and equipment.
namespace standin {

int randomEquipModel(Context& ctx, int grade);
bool hasRoomForHeroes(const State& state, int count = 1);
/// Worn pieces take no room.
bool hasRoomForEquip(const State& state);

}  // namespace standin
