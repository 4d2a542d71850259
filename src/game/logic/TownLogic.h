#pragma once

#include <string>
#include <vector>

#include "game/data/Records.h"
#include "platform/base/Callback.h"

namespace gorvane {

/// The requests of the town and of the heroes who live in it.
class TownLogic {
public:
    /// Puts its statics back as a new process has them, so that one test does not leave the next a game.
    static void reset();
    static void build(const BuildBase& model);
    static void buildCancel();
    static void buildComp();

    static void research(const ResearchBase& model);
    static void researchCancel();
    static void researchComp();

    static void collectGold();
    static void collectMana();
    /// `release` runs when no territory was gained after all.
    static void settle(Callback<> release = {});

    static void deploy(const HeroPtr& hero, int slot);
    static void setSupport(int slot);

    static void heroSell(const Hero& hero);
    static void hero_sell_multi(const std::vector<HeroPtr>& heroes);
    /// Feeds the materials picked in `TempData` to its selected hero.
    static void heroComp();
    /// Fuses the two heroes picked in `TempData`; does nothing while an earlier fusion is unanswered.
    static void heroMix();
    static bool isMixing();
    static void heroEvolve(const Hero& hero);
    static void heroEvolveFixed(const Hero& hero);
    static void heroSlot();
    /// Cubes are named by the hero grade that they serve, here 3 to 5.
    static void tradeCube(int grade);

    static std::string TwoDigitInt(int n);
};

}  // namespace gorvane
