#pragma once

#include "game/display/Popup.h"

namespace gorvane {

class DungeonBase;

/// A stage's defenders and rewards, and the button that enters it.
class TartarosPopup : public Popup {
public:
    explicit TartarosPopup(const DungeonBase& stage);

private:
    void showRewards(const DungeonBase& stage);
    void showReward(int cell, int icon_frame, const std::string& amount);
    void showEnemy(int place, const std::string& image, int grade, bool playable);
    void setSkip(bool skip);
    void onFort();
    void onBattle();

    int level_;
    bool is_event_;
    int ap_cost_;
};

}  // namespace gorvane
