#pragma once

#include "game/control/PageControl.h"
#include "game/data/GameData.h"
#include "quernkit/localization/L.h"
#include "support/Game.h"

namespace gorvane {

/// A veteran's game, entered, with the steps that the equipment, summon and shop tests share.
class ShopGame : public Game {
public:
    explicit ShopGame(const GameOptions& options = {}) : Game(options) { enter(); }

    void open(std::string_view page) {
        run([page] { PageControl::load(page); });
        frames(12);
        settle();
    }

    std::string message() const { return textOf("text_message"); }

    void confirm() { press("OkCancelPopup/btn_ok"); }
};

}  // namespace gorvane
