/*
 * Serves display objects from one map per type, each held in a function-local static. Portraits,
 * filters and icons thus have separate key spaces, and one key may be used for all three. The
 * getters share one find-or-create helper, and the hide methods only clear a flag on the objects
 * in a map, so a hidden object is handed out again without being made visible.
 */
#include "game/common/manager/RewardHeroControl.h"

#include <map>
#include <memory>

#include "game/display/object/EquipIcon.h"
#include "game/display/object/HeroPort.h"
#include "platform/base/Renew.h"
#include "quernkit/display/FilteredObject.h"

namespace gorvane {
namespace {

template <class T>
std::map<std::string, std::shared_ptr<T>>& pool() {
    static std::map<std::string, std::shared_ptr<T>> objects;
    return objects;
}

template <class T, class... Args>
T& pooled(const std::string& key, Args... args) {
    const auto found = pool<T>().find(key);
    if (found != pool<T>().end()) return *found->second;
    // The arguments reach the constructor only here; for a key found above they are ignored.
    return *pool<T>().emplace(key, std::make_shared<T>(args...)).first->second;
}

template <class T>
void hideAll() {
    for (const auto& [key, object] : pool<T>()) object->visible = false;
}

}  // namespace

HeroPort& RewardHeroControl::getHeroIcon(const std::string& key) {
    return pooled<HeroPort>(key);
}

HeroPort* RewardHeroControl::getHeroIconExist(const std::string& key) {
    // Looks first, because getHeroIcon would create the missing portrait.
    return pool<HeroPort>().contains(key) ? &getHeroIcon(key) : nullptr;
}

FilteredObject& RewardHeroControl::getHeroGrayFilter(const std::string& key, double x, double y) {
    return pooled<FilteredObject>(key, x, y);
}

EquipIcon& RewardHeroControl::getEquipIcon(const std::string& key) {
    return pooled<EquipIcon>(key);
}

void RewardHeroControl::visibleHero() {
    hideAll<HeroPort>();
}

void RewardHeroControl::visibleEquip() {
    hideAll<EquipIcon>();
}

void RewardHeroControl::reset() {
    // They belong to the screens of the game that made them.
    renew(pool<HeroPort>(), pool<FilteredObject>(), pool<EquipIcon>());
}

}  // namespace gorvane
