#pragma once

#include "game/display/Popup.h"

namespace gorvane {

class Quest;

/// The card of a quest's current step, on which it is accepted and its reward is taken.
class Questpopup : public Popup {
public:
    explicit Questpopup(const Quest& quest);

    void closePopup() override;

private:
    void setData(const Quest& quest);
    void showDescription(const Quest& quest);
    void accept();
    void takeReward();

    int group_id_;
};

}  // namespace gorvane
