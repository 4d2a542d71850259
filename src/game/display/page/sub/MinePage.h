#pragma once

#include "game/display/Page.h"

namespace gorvane {

/// The gold and mana mines, and the storehouse that they are collected into.
class MinePage : public Page {
public:
    MinePage();

    void pageIn() override;
    void onBackButton() override { leaveFor("town"); }

    /// After a collection of gold, and of mana.
    void playMineEffect();
    void playGatherEffect();

    /// False while a collection is under way, so that the storehouse's gauges wait for their animation.
    bool gauge_update = true;

private:
    void playerUpdated();
    void goldMineUpdate();
    void manaMineUpdate();
    void showStock(std::string_view kind, int amount, int cap);
    void fillGauge(std::string_view name, int amount, int cap);
};

}  // namespace gorvane
