#pragma once

/// The values of `TempData::battle_type`.
namespace gorvane::BattleType {

constexpr int PVP = 1, NPC = 2, REVENGE = 3, COUNTER = 4;

}  // namespace gorvane::BattleType
