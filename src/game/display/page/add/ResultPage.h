#pragma once

#include "game/data/Records.h"
#include "game/display/Page.h"

namespace gorvane {

/// How a battle ended: one view for each kind of fight and outcome. Leaving it leads back to where the fight began.
class ResultPage : public Page {
public:
    ResultPage();

    void pageIn() override;
    void pageOut() override;

    /// Swaps the view shown for another, which zooms in.
    void stateIn(const std::string& view_name);

private:
    enum class Leftover { emptied, hidden };

    void fillRivalView(Clip& view);
    void fillLabyrinthVictory(Clip& view);
    void fillLabyrinthDefeat(Clip& view);
    void fillRaidView(Clip& view);
    void fillLevelUp(Clip& view);
    void runExpGauge(Gauge& bar);
    static void view_reward(const std::string& prefix, int count, Clip& view, const RewardedPtr& bundle,
                            Leftover leftover);

    void startHeroExp(Clip& view);
    void startLevelUp(Clip& view);
    void startChest(Clip& view);
    void openChest(int number);
    void startResurrection(Clip& view);

    void leaveView();
    /// On to the heroes' gains, else to the revival, else out.
    void goOn(bool hero_exp_due);
    void close();

    std::string state = "none";
};

}  // namespace gorvane
