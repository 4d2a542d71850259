#pragma once

#include <string>

#include "game/data/Records.h"
#include "quernkit/data/Bean.h"

namespace gorvane {

/// One of the town's buildings: its template, its level and the upgrade on offer.
class BuildBase : public Bean {
public:
    // Values of `idx`.
    static constexpr int CONSTRUCTION_BASE = 1;
    static constexpr int PRODUCTION_BASE = 2;
    static constexpr int STOREHOUSE = 3;
    static constexpr int HALL_OF_HEROES = 4;
    static constexpr int RESEARCH_LAB = 5;
    static constexpr int FORTRESS = 6;

    static constexpr int NO_UPGRADE = -1;

    void setData(const Xml& element) override;
    void setNext(const Xml& row);
    void resetNext();
    void setCurr(const Xml& row);

    /// Seconds of the next upgrade at the town's build speed.
    int getNextTime() const;
    std::string getCurrEffectStr() const;
    std::string getNextEffectStr() const;
    /// What the effect is called; empty for a building that has none.
    std::string getEffectString() const;

    int idx = declareNode("idx", &idx);
    std::string name = declareNode("name", &name);
    std::string desc1 = declareNode("desc1", &desc1);
    std::string desc2 = declareNode("desc2", &desc2);
    int max_level = declareNode("max_level", &max_level);
    int open_at = declareNode("open_at", &open_at);
    int order = declareNode("order", &order);

    int level = 0;
    /// The place on the construction page.
    int state_order = 0;
    double curr_effect1 = 0, curr_effect2 = 0, curr_effect3 = 0, curr_effect4 = 0;

    int next_level = NO_UPGRADE;
    /// The player level that the upgrade requires.
    int next_req = 0;
    int next_gold = 0, next_mana = 0, next_medal = 0;
    double next_effect1 = 0, next_effect2 = 0, next_effect3 = 0, next_effect4 = 0;

private:
    bool isTownBuilding() const;
    std::string effectText(double effect) const;

    int next_time_ = 0;
};

}  // namespace gorvane
