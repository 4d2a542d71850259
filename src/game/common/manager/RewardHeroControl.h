#pragma once

#include <string>

namespace gorvane {

class EquipIcon;
class FilteredObject;
class HeroPort;

/// Portraits, grey copies and equipment icons by key, each made on its first request and kept for the run.
class RewardHeroControl {
public:
    /// Puts its statics back as a new process has them, so that one test does not leave the next a game.
    static void reset();
    static HeroPort& getHeroIcon(const std::string& key);
    /// Null when the key has no portrait yet.
    static HeroPort* getHeroIconExist(const std::string& key);
    /// Only the first request's position counts.
    static FilteredObject& getHeroGrayFilter(const std::string& key, double x, double y);
    static EquipIcon& getEquipIcon(const std::string& key);

    /// Hides every portrait.
    static void visibleHero();
    /// Hides every equipment icon.
    static void visibleEquip();
};

}  // namespace gorvane
