#pragma once

#include "game/display/Page.h"

namespace gorvane {

/// The hub that leads to the four kinds of fight and shows how each of them stands.
class BattleMainPage : public Page {
public:
    BattleMainPage();

    void pageIn() override;
    void onBackButton() override;
    void playerUpdated();

private:
    void warRemainView();
    void raidStatusView();
    void arenaUpdateBefore();
    void arenaUpdateAfter();
    void showArenaCountdown(bool shown, int count, std::string_view label_key, Color color);
};

}  // namespace gorvane
