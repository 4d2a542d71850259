#pragma once

#include <array>

#include "platform/clips/Clip.h"

namespace gorvane {

class Player;

/// The player's name, level and stocks, with their tooltips and the newest chat line.
class StatusBar : public Clip {
public:
    StatusBar();

    /// Gold, mana and medals count up or down to their new values.
    void showPlayer(const Player& player);
    /// The seconds until the next action point.
    void showRefill(int remain);
    void closeTooltips();

private:
    struct Stock {
        const char* text;
        int Player::*amount;
        double shown = 0;
    };

    void countStocks(const Player& player);
    void drawStocks();
    void chatUpdated();

    std::array<Stock, 3> stocks_;
};

}  // namespace gorvane
