#pragma once

#include "game/data/Records.h"
#include "game/display/Popup.h"

namespace gorvane {

/// The player's armies beside the opponent's, and the one button that starts the fight which fits that opponent.
class BattleVsPopup : public Popup {
public:
    enum class Opponent { player, npc, war_defender };

    /// Makes the target the chosen opponent and opens a card on it.
    static void open(const BattlePlayerPtr& target, Opponent kind);

    BattleVsPopup();

    /// Draws `TempData::select_battle_player` and starts the opening animation.
    void init(Opponent kind);

private:
    void showPlayer();
    void showOpponent();
    void showPortrait(const std::string& part, int model_id);
    void playOpening();

    void onBattle();
    void onStrikeBack(int battle_type);
    void onRaid();
    void onGuildWar();
    bool mayFight(bool costs_bp);
    /// Slides the panels out; then the card closes and the step follows.
    void begin(int battle_type, const Callback<>& step);
    void beginWithSupporter(int battle_type);

    BattlePlayerPtr opponent_;
    Opponent kind_ = Opponent::player;
    bool lock = false;
};

}  // namespace gorvane
