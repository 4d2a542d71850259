/*
 * Checks how a guild member's hero is chosen to support a battle and which id goes out with
 * battle/doBattle. The popups write the choice to the static TempData, which the tests read and
 * also fill by hand. aimAtRival has to come first, as it sets the rival and the kind of battle.
 */
#include "game/control/PageControl.h"
#include "game/control/PopupControl.h"
#include "game/data/BattlePlayer.h"
#include "game/data/GameData.h"
#include "game/data/TempData.h"
#include "game/display/popup/guild/SupportNoGuildPopup.h"
#include "game/display/popup/guild/SupportPopup.h"
#include "game/logic/GuildLogic.h"
#include "support/Game.h"

namespace gorvane {
namespace {

void aimAtRival(Game& game) {
    game.enter();
    game.run([] { PageControl::load("battle_map"); });
    TempData::select_battle_player = GameData::battle_list->back();
    TempData::battle_type = 1;
}

TEST(Support, OneRestedHeroAtMostRidesAlong) {
    Game game;
    aimAtRival(game);
    game.run(&GuildLogic::requestGuildSupport);
    EXPECT_EQ(game.textOf("text_cur_member"), "7");
    // The rows build on each other: pressing row 1 chooses 119, again clears the choice, again
    // restores it. Row 2 replaces it with 122, and row 3 changes nothing because that hero is
    // still resting.
    for (const auto& [row, chosen] :
         {std::pair{"row1", 119}, {"row1", 0}, {"row1", 119}, {"row2", 122}, {"row3", 122}}) {
        game.press(cat("SupportPopup/", row));
        EXPECT_EQ(TempData::selected_support_id, chosen);
        EXPECT_EQ(game.find("mc_selected").size(), chosen != 0 ? 1u : 0u);
    }
    game.frames(30);
    game.look("support");
    EXPECT_THAT(game.textOf("row3/text_remain"), testing::StartsWith("00:01:"));
    game.runUntil([&] { return !game.sees("row3/mc_block"); }, "the end of the rest", 90);
    game.press("SupportPopup/row3");
    game.press("SupportPopup/btn_ok");
    EXPECT_EQ(game.sent("battle/doBattle").param("aid_player"), "120");
}

TEST(Support, WithNobodyToAskTheArmyMarchesAlone) {
    Game game;
    aimAtRival(game);
    // Opened without requestGuildSupport, so the popup has no members to list.
    game.run([] { PopupControl::open<SupportPopup>(); });
    game.look("support_empty");
    EXPECT_TRUE(game.sees("mc_view_blank"));
    game.back();
    EXPECT_EQ(game.countSent("battle/doBattle"), 0);

    // A leftover choice is planted on purpose: the popup for players without a guild must send 0
    // even though 119 is still selected.
    TempData::selected_supporter = std::make_shared<GuildMember>();
    TempData::selected_supporter->player_id = TempData::selected_support_id = 119;
    game.run([] { PopupControl::open<SupportNoGuildPopup>(); });
    game.look("support_no_guild");
    game.press("SupportNoGuildPopup/btn_ok");
    EXPECT_EQ(game.sent("battle/doBattle").param("aid_player"), "0");
}

}  // namespace
}  // namespace gorvane
