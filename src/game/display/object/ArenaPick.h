#pragma once

#include <array>

#include "game/data/Records.h"
#include "platform/clips/Clip.h"

namespace gorvane {

/// The three cards of the opponents on offer. A tap on one sends the others away and starts the fight.
class ArenaPick : public Clip {
public:
    ArenaPick();

    /// Draws the player's `arena_list` and flies the cards in.
    void deal();

    /// Fired when a card has been taken, and again as its opponent is named.
    Signal<> chosen;

private:
    static constexpr int CARDS = 3;

    Clip& card(int n) { return clip(cat("btn_", n)); }
    void showCard(int n);
    void flyIn(int n);
    void choose(int n);
    void announce(const BattlePlayer& opponent);
    void lockFor(int frames);

    std::array<Point, CARDS> places_;
    bool pick_lock = false;
    Scheduled unlock_;
};

}  // namespace gorvane
