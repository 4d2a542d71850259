/*
 * Declares the record classes without their definitions and gives each a shared_ptr alias. Such a
 * pointer can be held, copied and destroyed while its class is incomplete, but code that creates a
 * record or reads its members has to include the header that defines the class.
 */
#pragma once

#include <memory>

namespace gorvane {

// The data model's shared records by name, for headers that only pass them along.
class BattlePlayer;
class BuildBase;
class CashItemBase;
class Equip;
class EquipModel;
class Hero;
class HeroLevelModel;
class HeroModel;
class ResearchBase;
class ResearchNumModel;
class Rewarded;

using BattlePlayerPtr = std::shared_ptr<BattlePlayer>;
using BuildBasePtr = std::shared_ptr<BuildBase>;
using CashItemBasePtr = std::shared_ptr<CashItemBase>;
using EquipPtr = std::shared_ptr<Equip>;
using EquipModelPtr = std::shared_ptr<EquipModel>;
using HeroPtr = std::shared_ptr<Hero>;
using HeroLevelModelPtr = std::shared_ptr<HeroLevelModel>;
using HeroModelPtr = std::shared_ptr<HeroModel>;
using ResearchBasePtr = std::shared_ptr<ResearchBase>;
using ResearchNumModelPtr = std::shared_ptr<ResearchNumModel>;
using RewardedPtr = std::shared_ptr<Rewarded>;

}  // namespace gorvane
