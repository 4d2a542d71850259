#pragma once

#include <string>

#include "game/data/RewardToken.h"

namespace gorvane {

class Clip;
class Mail;

/// What still waits to be claimed in a letter, as its row and its card show it.
class MailReward {
public:
    explicit MailReward(const Mail& mail);

    /// The frame of a reward slot; 1, the empty one, when nothing waits.
    int frame() const;
    /// Heroes and equipment are shown by their own pictures rather than by the slot's sign.
    bool isPictured() const { return isHero() || isEquip(); }
    /// Fills or hides the screen's parts `mc_hero` and `mc_equip`.
    void showPicture(Clip& screen) const;

    /// The card's two lines.
    struct Caption {
        std::string name = {};
        std::string detail = {};
    };
    Caption caption() const;

private:
    bool isHero() const { return token_.letter == 'h'; }
    bool isEquip() const { return token_.letter == 'e' || token_.letter == 'T'; }
    bool hasDetails() const { return token_.a != 0 && token_.b != 0; }

    RewardToken token_;
    std::string pictured_name_;
};

}  // namespace gorvane
