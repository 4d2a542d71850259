/*
 * Keeps the player's heroes and equipment, each in a list for order and a map by id that share
 * their objects. Adding and removing change both containers, and a change to one must be made in
 * the other. Updates bind the new values into the existing object, so pointers held elsewhere see
 * them. The quest checks at the end go over the hero list.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "game/data/Equip.h"
#include "game/data/GameData.h"
#include "game/data/Hero.h"
#include "game/data/Lookup.h"

namespace gorvane {
namespace {

constexpr int ALREADY_SEEN = 1;

}  // namespace

std::vector<HeroPtr> GameData::hero_list;
std::map<int, HeroPtr> GameData::hero_map;
std::vector<EquipPtr> GameData::equip_list;
std::map<int, EquipPtr> GameData::equip_map;

HeroPtr GameData::getHero(int id) {
    return lookUp(hero_map, id);
}

HeroPtr GameData::addHero(const Xml& element, bool sort) {
    if (!element) return nullptr;
    auto hero = std::make_shared<Hero>();
    hero->setData(element);
    hero_list.push_back(hero);
    hero_map[hero->id] = hero;
    // Without sorting, the hero stays at the end until a later addHero or removeHero sorts the
    // list, so a batch can be sorted once with its last hero.
    if (sort) sortHeroes();
    return hero;
}

HeroPtr GameData::updateHero(const Xml& element) {
    HeroPtr hero = getHero(element.integer("id"));
    // The list is not sorted here, so the hero keeps its place even if its experience has changed.
    if (hero) hero->setData(element);
    return hero;
}

void GameData::removeHero(int id) {
    const HeroPtr hero = getHero(id);
    if (!hero) return;
    for (const int equip_id : {hero->equip1, hero->equip2, hero->equip3}) {
        // An id of 0 is an empty slot.
        if (equip_id != 0) removeEquip(equip_id);
    }
    std::erase_if(hero_list, [id](const HeroPtr& each) { return each->id == id; });
    hero_map.erase(id);
    sortHeroes();
}

void GameData::removeHeroList(const std::vector<Xml>& elements) {
    for (const Xml& element : elements) removeHero(element.integer("id"));
}

int GameData::getHeroDeployIdx(int id) {
    return player.getIdxheroId(id);
}

void GameData::sortHeroes() {
    // A larger tuple comes first, and later parts count only when the earlier ones are equal:
    // outside the army, grade 5 without experience precedes grade 4 with 900. Full ties keep their
    // order.
    std::ranges::stable_sort(hero_list, std::greater{}, [](const HeroPtr& hero) {
        return std::tuple(player.getOrderIdxheroId(hero->id), hero->grade, hero->exp);
    });
}

EquipPtr GameData::getEquip(int id) {
    return lookUp(equip_map, id);
}

EquipPtr GameData::addEquip(const Xml& element, int flag) {
    if (!element) return nullptr;
    auto equip = std::make_shared<Equip>();
    equip->setData(element);
    equip->view_new = flag != ALREADY_SEEN;
    equip_list.push_back(equip);
    equip_map[equip->id] = equip;
    return equip;
}

EquipPtr GameData::updateEquip(const Xml& element) {
    EquipPtr equip = getEquip(element.integer("id"));
    if (equip) equip->setData(element);
    return equip;
}

void GameData::removeEquip(int id) {
    // An unknown id changes nothing in either container. The hero's own slot fields are not
    // touched here.
    const auto first = std::ranges::find(equip_list, id, &Equip::id);
    if (first != equip_list.end()) equip_list.erase(first);
    equip_map.erase(id);
}

void GameData::remove_new(int id) {
    if (const EquipPtr equip = getEquip(id)) equip->view_new = false;
}

void GameData::initEquipList(const Xml& answer) {
    equip_list.clear();
    equip_map.clear();
    // Pieces from the full list are not marked new, while addEquip marks a piece by default.
    for (const Xml& row : answer.rows("equip_list", "equip")) addEquip(row, ALREADY_SEEN);
}

bool GameData::chkHeroLevel(int level) {
    // A higher level counts too, whereas getEqualHeroCnt wants the exact one.
    return std::ranges::any_of(hero_list, [level](const HeroPtr& hero) { return hero->level >= level; });
}

int GameData::getEqualHeroCnt(int level) {
    std::map<int, int> count_by_grade;
    int most = 0;
    for (const HeroPtr& hero : hero_list) {
        // Heroes of that level with grades 3, 4 and 3 raise `most` to 1, leave it there, then
        // raise it to 2. If no hero has the level, the result is 0.
        if (hero->level == level) most = std::max(most, ++count_by_grade[hero->grade]);
    }
    return most;
}

int GameData::chkHeroGrade(int grade) {
    return static_cast<int>(std::ranges::count(hero_list, grade, &Hero::grade));
}

}  // namespace gorvane
