/*
 * Turns the answers with the hero, equipment, research and shop tables into lists and maps, and
 * answers lookups from them. A list and its map share their objects, so a research level written
 * through the map shows in the list as well. The shop groups are derived from the item list and
 * must be rebuilt whenever it is replaced. Experience is looked up by grade, then by level.
 */
#include <algorithm>
#include <map>
#include <vector>

#include "game/data/Binding.h"
#include "game/data/GameData.h"
#include "game/data/Lookup.h"
#include "game/data/base/CashItemBase.h"
#include "game/data/base/ResearchBase.h"
#include "game/data/model/EquipModel.h"
#include "game/data/model/HeroLevelModel.h"
#include "game/data/model/HeroModel.h"
#include "game/data/model/ResearchNumModel.h"
#include "platform/base/Numbers.h"

namespace gorvane {
namespace {

using ItemGroups = std::map<int, std::vector<CashItemBasePtr>>;

// The category that is shown by ascending cost; the others keep the order of the item list.
constexpr int CATEGORY_BY_COST = 12;
// The shop that is ordered by the number in its items' `image`.
constexpr int SHOP_BY_IMAGE = 3;

/// Items whose key is 0 or less belong to no group.
ItemGroups groupBy(const std::vector<CashItemBasePtr>& items, int CashItemBase::*key) {
    // `key` names the field to group by, so the same code serves categories and shops, and an item
    // can be in one group of each.
    ItemGroups groups;
    for (const CashItemBasePtr& item : items) {
        // A group comes into being with its first item, so none in the result is empty.
        if ((*item).*key > 0) groups[(*item).*key].push_back(item);
    }
    return groups;
}

void sortGroup(ItemGroups& groups, int group, int (*key)(const CashItemBasePtr&)) {
    // Uses `find` because `[]` would add an empty group when no item belongs to it.
    if (const auto found = groups.find(group); found != groups.end()) std::ranges::stable_sort(found->second, {}, key);
}

}  // namespace

std::vector<ResearchBasePtr> GameData::research_list;
std::map<int, ResearchBasePtr> GameData::research_map;
std::vector<ResearchNumModelPtr> GameData::research_num_list;
std::map<int, ResearchNumModelPtr> GameData::research_num_map;
std::map<int, HeroModelPtr> GameData::hero_model_map;
std::vector<HeroLevelModelPtr> GameData::hero_level_list;
std::map<int, std::map<int, HeroLevelModelPtr>> GameData::hero_level_map;
std::map<int, EquipModelPtr> GameData::equip_model_map;
std::vector<CashItemBasePtr> GameData::cash_item_list;
std::map<int, CashItemBasePtr> GameData::cash_item_map;
ItemGroups GameData::cash_item_category, GameData::cash_item_shop;

void GameData::heroLevelModelBaseLoaded(const Xml& answer) {
    hero_level_list = bindAll<HeroLevelModel>(answer.rows("card_level_model_list", "card_level_model"));
    // The loop below adds or overwrites entries but removes none, so rows of the former table
    // would otherwise live on.
    hero_level_map.clear();
    // If two rows share grade and level, the later one answers lookups, though both stay in the
    // list.
    for (const HeroLevelModelPtr& row : hero_level_list) hero_level_map[row->grade][row->level] = row;
}

void GameData::researchBaseLoaded(const Xml& answer) {
    research_list = bindAll<ResearchBase>(answer.rows("research_model_list", "research_model"));
    research_map = indexBy(research_list, &ResearchBase::id);
}

void GameData::researchNumLoaded(const Xml& answer) {
    research_num_list = bindAll<ResearchNumModel>(answer.rows("research_num_model_list", "research_num_model"));
    research_num_map = indexBy(research_num_list, &ResearchNumModel::level);
}

void GameData::cashItemBaseLoaded(const Xml& answer) {
    cash_item_list = bindAll<CashItemBase>(answer.rows("cash_item_model_list", "cash_item_model"));
    cash_item_map = indexBy(cash_item_list, &CashItemBase::id);
    // The groups hold pointers to the items of `cash_item_list`, so the list has to be bound
    // before this.
    cash_item_category = groupBy(cash_item_list, &CashItemBase::category);
    cash_item_shop = groupBy(cash_item_list, &CashItemBase::shop_type);
    // Sorts within the group itself, which is a vector of its own: the item list and the shop
    // groups keep their order.
    sortGroup(cash_item_category, CATEGORY_BY_COST, [](const CashItemBasePtr& item) { return item->cost; });
    // Compared as numbers: as text, "10" would come before "9".
    sortGroup(cash_item_shop, SHOP_BY_IMAGE, [](const CashItemBasePtr& item) { return toInt(item->image); });
}

void GameData::heroModelLoaded(const Xml& answer) {
    // No list is kept for these models; the map alone holds them. The same goes for the equipment
    // models.
    hero_model_map = indexBy(bindAll<HeroModel>(answer.rows("hero_model_list", "hero_model")), &HeroModel::id);
}

void GameData::equipModelLoaded(const Xml& answer) {
    equip_model_map = indexBy(bindAll<EquipModel>(answer.rows("equip_model_list", "equip_model")), &EquipModel::id);
}

ResearchBasePtr GameData::getResearch(int id) {
    return lookUp(research_map, id);
}

ResearchNumModelPtr GameData::getResearchNum(int level) {
    return lookUp(research_num_map, level);
}

HeroModelPtr GameData::getHeroModel(int id) {
    return lookUp(hero_model_map, id);
}

EquipModelPtr GameData::getEquipModel(int id) {
    return lookUp(equip_model_map, id);
}

CashItemBasePtr GameData::getCashItem(int id) {
    return lookUp(cash_item_map, id);
}

std::vector<CashItemBasePtr> GameData::getCashItemCategory(int category) {
    // The caller gets a copy of the group and may sort or filter it without touching the store.
    return lookUp(cash_item_category, category);
}

std::vector<CashItemBasePtr> GameData::getCashItemShop(int shop_type) {
    return lookUp(cash_item_shop, shop_type);
}

int GameData::getEquipImage(int model_id) {
    const EquipModelPtr model = getEquipModel(model_id);
    // An unknown model gives image 0.
    return model ? toInt(model->image) : 0;
}

int GameData::getHeroNextExp(int grade, int level) {
    const auto levels = hero_level_map.find(grade);
    // An unknown grade and an unknown level both end in a null row. `find` keeps a query from
    // adding an empty grade to the map.
    const HeroLevelModelPtr row = levels == hero_level_map.end() ? nullptr : lookUp(levels->second, level);
    return row ? row->next_exp : -1;
}

int GameData::getHeroPrevExp(int grade, int level) {
    // A level begins where the one before it ends: for level 5 this is the `next_exp` of level 4.
    // Level 1 has no row before it and begins at 0. A missing row still gives -1.
    return level == 1 ? 0 : getHeroNextExp(grade, level - 1);
}

ResearchBasePtr GameData::updateResearch(const Xml& element) {
    ResearchBasePtr research = getResearch(element.integer("id"));
    // Changes the shared template, so whoever holds this research sees the new level. An unknown
    // id changes nothing and gives null.
    if (research) research->level = element.integer("level");
    return research;
}

}  // namespace gorvane
