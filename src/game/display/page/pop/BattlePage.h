#pragma once

#include "game/display/Page.h"

namespace gorvane {

class BattlePort;
struct BattleLog;

/// Replays a fight that the server has decided, one log entry after another. Nothing interrupts it.
class BattlePage : public Page {
public:
    BattlePage();

    void pageIn() override;

    /// Null unless an army stands in that slot.
    BattlePort* getPort(int side, int idx);

private:
    void prepareArmies();
    void prepareSupporter();
    void showGodAdvantage();
    void showStart();
    void showPower(int side, bool animate);

    void playSteps();
    /// Starts the entry's action.
    void act(const BattleLog& log);
    void actOn(BattlePort& target, const BattleLog& log);
    void strike(BattlePort& target, const BattleLog& log);
    void slideSupporter();
    void showSkill(const BattleLog& log);
    void changePower(int side, int change);
    void finish();

    std::size_t next_step_ = 0;
    ClipPtr skill_effect;
    /// Counts the battles, so that a late picture of an earlier supporter is dropped.
    int battle_number_ = 0;
};

}  // namespace gorvane
