#pragma once

#include "game/data/Records.h"
#include "platform/clips/Clip.h"

namespace gorvane {

/// One hero's experience, counted up from what it was before the battle.
class BattleHeroExp : public Clip {
public:
    BattleHeroExp() : Clip("BattleHeroExp") {}

    void setData(const HeroPtr& before);

private:
    void fillBar();
    void showLevelUp();
    void showGain();
    void showCount();

    HeroPtr before_;
    HeroPtr after_;
    int step_level_ = 0;
    double shown_exp_ = 0;
    double shown_next_ = 0;
    Scheduled next_level_;
};

}  // namespace gorvane
