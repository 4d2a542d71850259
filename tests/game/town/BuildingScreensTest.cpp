/*
 * Works through the building, research, mine, fort and deploy screens as a player in the town
 * would, and checks the texts, the popups and the requests sent. State gets in by two ways: patch
 * alters the server and has the client reload, while change edits the client's own records and
 * redraws without asking the server. Upgrades and research follow the same course, in which a row
 * opens an offer, the same popup later offers to stop, and completion has to be collected. Most
 * tests go on from the state that their earlier steps left, so the order of the presses matters.
 */
#include "game/control/PageControl.h"
#include "game/data/GameData.h"
#include "game/data/Hero.h"
#include "game/data/TempData.h"
#include "game/data/Value.h"
#include "game/data/base/BuildBase.h"
#include "game/data/base/ResearchBase.h"
#include "game/display/listitem/BuildListItem.h"
#include "game/display/listitem/HeroListItem.h"
#include "game/display/page/sub/DeployPage.h"
#include "game/display/page/sub/MinePage.h"
#include "game/logic/PlayerLogic.h"
#include "platform/clips/Button.h"
#include "platform/clips/Gauge.h"
#include "platform/data/Xml.h"
#include "quernkit/localization/L.h"
#include "support/Game.h"

namespace gorvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class BuildingScreens : public testing::Test {
protected:
    void SetUp() override { game.enter(); }

    // Loads the page inside the game's own run and then looks it up by the same key. The reference
    // is good only as long as that page stays loaded.
    Page& open(const char* key) {
        game.run([key] { PageControl::load(key); });
        return *PageControl::getPage(key);
    }
    void patch(std::string_view state) {
        game.server().patchState(state);
        // The client notices nothing of the patched state until it reloads, so both steps belong
        // together.
        game.run(&PlayerLogic::reloadPlayer);
    }
    /// Changes the client's records and lets the screens redraw.
    void change(const std::function<void()>& edit) {
        game.run([&] {
            edit();
            // Without this update the edited records would not reach the screens.
            GameData::player.update();
        });
    }
    // Takes the first match. at throws if there is none, and the cast throws if the object is not
    // a Button.
    bool enabled(std::string_view button) { return dynamic_cast<Button&>(*game.find(button).at(0).object).enabled; }
    bool says(std::string_view key) { return game.textOf("text_message") == L::g(key); }

    Game game;
    // Refers to the global player, so a test sees here what a reload has written.
    Player& player = GameData::player;
};

TEST_F(BuildingScreens, AnUpgradeIsStartedWaitedForAndCompleted) {
    Page& page = open("build");
    game.look("build");
    EXPECT_EQ(game.textOf("mc_building/text_level"), "Lv.8");
    EXPECT_EQ(game.textOf("text_effect"), GameData::getBuild(1)->getCurrEffectStr());
    // Dragging down the list and back must scroll it and not count as a tap on a row.
    game.drag({360, 1100}, {360, 300});
    game.drag({360, 300}, {360, 1100});
    EXPECT_THAT(game.popups(), IsEmpty());
    std::vector<int> order;
    for (int n = 1; n <= 6; ++n) order.push_back(page.child<BuildListItem>(cat("row", n)).model->idx);
    // The rows are not in the order of the building's index. The first row holds building 6, which
    // is why the request below carries 6 and why later tests edit building 6 to change row1.
    EXPECT_THAT(order, ElementsAre(6, 1, 3, 5, 2, 4));

    game.tap({123, 220});
    game.look("build_offer");
    game.tap({470, 895});
    game.settle();
    EXPECT_EQ(game.sent("town/doBuild").param("build_idx"), "6");
    game.frames(24 * 5);
    game.look("build_running");
    EXPECT_THAT(game.textOf("row1/text_remain"), StartsWith("Building (00:"));

    // While one building is under way another cannot be started, and the message says so.
    game.tap({123, 715});
    EXPECT_TRUE(says("UI_TEXT.CONSTRUCTION.NOW_CONSTRUCTION"));
    game.press("btn_ok");
    game.press("btn_speed");
    EXPECT_THAT(game.popups(), ElementsAre("CashItemPopup"));
    game.back();

    game.press("row1/btn_all");
    // The row of a running upgrade opens the same popup, but its button now stops the work.
    EXPECT_EQ(game.textOf("text_ok"), "Stop");
    game.look("build_stop");
    game.expect("BuildPopup/mc_ani", 600);
    game.frames(30);
    game.look("build_finished");
    // Reaching the end sends nothing by itself. The level rises only after the finished row is
    // opened and confirmed.
    EXPECT_EQ(game.countSent("town/doBuildComp"), 0);
    game.tap({250, 895});
    game.look("build_row_finished");
    game.press("row1/btn_all");
    game.press("btn_ok");
    EXPECT_EQ(game.textOf("row1/text_level"), "Lv. 5");
    EXPECT_EQ(game.textOf("BuildToast/text_desc2"), "DEF +2.0%");

    game.back();
    EXPECT_THAT(game.pages(), Contains("TownPage"));
}

TEST_F(BuildingScreens, AnUpgradeCanBeRefusedAndStopped) {
    open("build");
    game.server().refuse("town/doBuild", "already_in_build");
    game.press("row1/btn_all");
    game.press("btn_ok");
    EXPECT_THAT(game.popups(), ElementsAre("SimplePopup"));
    // A refused start must not leave the row looking as if the work had begun.
    EXPECT_FALSE(game.sees("btn_speed"));
    game.press("btn_ok");

    // The first round starts the upgrade. In the second the same two presses ask to stop it, which
    // sends nothing until the OkCancelPopup is confirmed.
    for (int twice = 0; twice < 2; ++twice) {
        game.press("row1/btn_all");
        game.press("btn_ok");
    }
    EXPECT_EQ(game.countSent("town/doBuildCancel"), 0);
    game.press("OkCancelPopup/btn_ok");
    EXPECT_EQ(game.countSent("town/doBuildCancel"), 1);
    EXPECT_FALSE(game.sees("btn_speed"));
}

TEST_F(BuildingScreens, TheOfferShowsItsCostsAndWhetherTheyCanBeMet) {
    // An offer and what it should look like: the cells hold the costs in order with the time last,
    // startable is the state of the button, and too_big whether mc_black is shown.
    struct Case {
        const char* next;
        std::vector<std::string> cells;
        bool startable, too_big;
    };
    // Costs that are not given have no cell, but the time is shown even when it is zero. Hours run
    // on past a day, so 360000 seconds are 100:00:00, and 3661 are 01:01:01. An unmet req blocks
    // the start without mc_black, which appears only with the nine million gold.
    const Case cases[] = {
        {"<gold>1500</gold><time>3600</time>", {"1,500", "01:00:00"}, true, false},
        {"<time>360000</time>", {"100:00:00"}, true, false},
        {"<req>31</req><time>3661</time>", {"01:01:01"}, false, false},
        {"<gold>9000000</gold><mana>5</mana><medal>7</medal>", {"9,000,000", "5", "7", "00:00:00"}, false, true},
    };
    open("build");
    for (const Case& offer : cases) {
        SCOPED_TRACE(offer.next);
        change([&] {
            // A speed of 1 makes the time on the screen equal the seconds in the offer.
            GameData::town_effect.build_speed = 1;
            GameData::getBuild(6)->setNext(Xml::parse(cat("<next><level>5</level>", offer.next, "</next>")));
        });
        game.press("row1/btn_all");
        for (const char* place : {"row1", "BuildPopup"}) {
            std::vector<std::string> cells;
            // Counts upward until a cell is missing, so a surplus cell is found as well as a
            // missing one.
            for (int n = 1; game.sees(cat(place, "/cost", n)); ++n)
                cells.push_back(game.textOf(cat(place, "/text", n)));
            EXPECT_EQ(cells, offer.cells) << place;
        }
        EXPECT_EQ(enabled("btn_ok"), offer.startable);
        EXPECT_EQ(game.sees("mc_black"), offer.too_big);
        game.look("build_costs");
        game.back();
    }

    // With no next level the popup still opens, but its button is disabled.
    change([] { GameData::getBuild(6)->resetNext(); });
    game.press("row1/btn_all");
    EXPECT_FALSE(enabled("btn_ok"));
    game.look("build_highest");
}

TEST_F(BuildingScreens, AResearchIsStartedWaitedForAndCompleted) {
    Page& page = open("research");
    game.look("research");
    EXPECT_THAT(game.textOf("text_header1"), testing::ContainsRegex("Zeus Type Troops gets +\\+2 Research"));
    EXPECT_EQ(page.clip("mc_zgrade").currentFrame(), 2);
    EXPECT_FALSE(game.sees("mc_pgrade"));
    std::vector<int> marked;
    for (int id = 1; id <= 12; ++id) {
        if (game.sees(cat("research", id, "/mc_deploy"))) marked.push_back(id);
    }
    EXPECT_THAT(marked, ElementsAre(1, 4, 8, 10));

    game.press("research5/btn_all");
    EXPECT_EQ(game.textOf("text_bonus"), "Bonus troops: 0");
    game.look("research_offer");
    game.press("btn_ok");
    EXPECT_EQ(game.sent("town/doResearch").param("research_id"), "5");
    // Only one research can run at a time, so row 7 answers with a message.
    game.press("research7/btn_all");
    EXPECT_TRUE(says("UI_TEXT.PAGE_RESEARCH.NOW_RESEARCH"));
    game.press("btn_ok");
    game.frames(24 * 10);
    game.look("research_running");

    game.press("research5/btn_all");
    game.look("research_stop");
    game.press("btn_simple");
    // The shop opens on top of the research popup, and back returns to it, so it is still there
    // when the research finishes.
    EXPECT_THAT(game.popups(), ElementsAre("ResearchPopup", "CashItemPopup"));
    game.back();
    game.expect("ResearchPopup/mc_ani", 900);
    game.frames(30);
    EXPECT_TRUE(game.sees("research5/mc_research_complete"));
    game.look("research_finished");
    game.press("btn_ok");
    EXPECT_EQ(game.textOf("research5/text_level"), "9/30");
    EXPECT_TRUE(game.sees("BuildToast"));
}

TEST_F(BuildingScreens, AResearchNeedsManaAndALevelBelowThePlayers) {
    // The second number of a level is the player's own level, so 12 makes research2 read 10/12
    // further down. A research that has reached it offers neither a next level nor a button to
    // start.
    patch(R"({"player":{"level":12,"mana":0}})");
    open("research");
    game.press("research1/btn_all");
    EXPECT_FALSE(game.sees("btn_ok"));
    EXPECT_FALSE(game.sees("text_next_level"));
    game.look("research_capped");
    game.press("btn_cancel");

    game.press("research2/btn_all");
    EXPECT_FALSE(enabled("btn_ok"));
    game.look("research_poor");
    patch(R"({"player":{"mana":500000}})");
    // The first button starts the research, the next two open it again and ask to stop, and the
    // last confirms that.
    for (const char* button : {"btn_ok", "research2/btn_all", "btn_ok", "OkCancelPopup/btn_ok"}) game.press(button);
    EXPECT_EQ(game.countSent("town/doResearchCancel"), 1);
    EXPECT_EQ(game.textOf("research2/text_level"), "10/12");
}

TEST_F(BuildingScreens, CollectingFloatsTheAmountAndFillsTheGauge) {
    patch(R"({"player":{"gold":1000},"town":{"tgold":1500}})");
    Page& page = open("mine");
    game.look("mine");
    game.tap({610, 585});
    game.settle();
    EXPECT_THAT(game.textOf("MinePage/text_gold"), StartsWith("2,500/"));
    // The text shows the new sum of 1000 + 1500 at once, while the gauge moves there over the
    // following frames.
    EXPECT_LT(page.gauge("mc_bar_gold").ratio, 1500.0 / player.max_gold) << "it has only set out";
    std::vector<int> glyphs;
    for (int n = 1; game.sees(cat("number_mine/n", n)); ++n) {
        glyphs.push_back(page.clip(cat("number_mine/n", n)).currentFrame());
    }
    // The glyphs are numbered from the right and a digit d stands on frame d + 1. So 1, 1, 6 are
    // 0, 0, 5, then 12 is the comma, 2 is the digit 1 and 11 the sign in front: +1,500.
    EXPECT_THAT(glyphs, ElementsAre(1, 1, 6, 12, 2, 11));
    EXPECT_EQ(page.child("number_mine").x, 216);
    game.frames(3);
    game.look("mine_collected");
    game.frames(72);
    EXPECT_DOUBLE_EQ(page.gauge("mc_bar_gold").ratio, 2500.0 / player.max_gold);
    EXPECT_FALSE(game.sees("number_mine"));

    // An empty mine has nothing to collect, so the press sends no second request.
    change([&] { player.tgold = 0; });
    game.press("mc_gold_mine/btn_get");
    EXPECT_EQ(game.countSent("town/doCollectGold"), 1);

    game.server().refuse("town/doCollectMana", "not_enough_tmana");
    game.tap({610, 815});
    game.settle();
    EXPECT_THAT(game.popups(), ElementsAre("SimplePopup"));
    // A refused collection shows the popup but no floating number.
    EXPECT_FALSE(game.sees("number_gather"));
}

TEST_F(BuildingScreens, AMineEstimatesWhenItIsFull) {
    struct Case {
        int stock, countdown;
        const char* remain;
    };
    // A tick adds 10 and comes every 120 seconds, the first after the countdown. From 0 with 60
    // left that is 60 + 9 * 120 = 1140 seconds, or 19 minutes. From 50 with 30 left it is 30 + 4 *
    // 120 = 510, or 08:30. At 99 the missing 1 is less than a tick and counts as none, so the time
    // is zero though the mine is not full.
    const Case cases[] = {
        {0, 120, "00:20:00"}, {0, 60, "00:19:00"}, {50, 30, "00:08:30"}, {99, 30, "00:00:00"}, {100, 30, "00:00:00"}};
    open("mine");
    Value::init(Xml::parse("<r><v_list><v><key>TimeTgoldUp</key><value>120</value></v></v_list></r>"));
    for (const Case& mine : cases) {
        change([&] {
            GameData::town_effect.tgold_tick_amount = 10;
            player.max_tgold = 100;
            player.tgold = mine.stock;
            player.tgold_update_remain.setCount(mine.countdown);
        });
        EXPECT_EQ(game.textOf("mc_gold_mine/text_remain"), mine.remain);
        EXPECT_EQ(game.sees("mc_gold_mine/btn_speed"), mine.stock < 100);
        EXPECT_EQ(game.sees("mc_gold_mine/mc_ani_light"), mine.stock == 100);
    }
    game.frames(14);
    game.look("mine_full");
}

TEST_F(BuildingScreens, AHeroIsDeployedAndLentToTheGuild) {
    // Read before the patch, which keeps these two heroes in slots 1 and 3 and empties 2 and 4.
    const int first = player.deploy1, third = player.deploy3;
    patch(cat(R"({"player":{"deploy_select":0,"deploy":[)", first, ",0,", third, ",0]}}"));
    open("fort");
    EXPECT_EQ(game.textOf("mc_building/text_level"), "Lv 4");
    EXPECT_TRUE(game.sees("slot2/mc_cover"));
    EXPECT_FALSE(game.sees("check"));
    game.press("slot3/btn_support");
    EXPECT_EQ(game.sent("town/doSetSupport").param("idx"), "3");
    EXPECT_TRUE(game.sees("slot3/check"));
    game.frames(30);
    game.look("fort");

    game.tap({135, 550});
    auto& page = *PageControl::getPage<DeployPage>("deploy");
    EXPECT_EQ(page.state, "hero");
    // The client counts the slots from 0, while the text and the request count from 1. Slot 2 is
    // therefore 1 here, army II on the screen and idx 2 for the server.
    EXPECT_EQ(TempData::deploy_state, 1);
    EXPECT_EQ(game.textOf("DeployPage/text_slot"), "Choose a hero to lead army II.") << "as the slot is numbered";
    game.look("deploy");
    const auto row = [&](int n) { return page.child<HeroListItem>(cat("row", n)).model; };
    // The heroes already deployed come first, in the order of their slots, followed by those that
    // are free.
    EXPECT_EQ(row(1)->id, first);
    EXPECT_EQ(row(2)->id, third);
    EXPECT_EQ(row(3)->name, "Heracles");
    EXPECT_EQ(row(4)->name, "Thanatos");

    // This part of the row opens the hero's details and must not select him.
    game.tap({130, 740});
    EXPECT_THAT(game.popups(), ElementsAre("HeroPopup"));
    EXPECT_FALSE(game.sees("row3/selected"));
    game.back();
    game.run([&] { page.setDeploy(row(3)); });
    EXPECT_EQ(game.sent("town/doDeploy").param("idx"), "2");
    EXPECT_EQ(game.textOf("slot2/text_name"), "Heracles");
    EXPECT_EQ(page.state, "none");
    EXPECT_EQ(TempData::deploy_state, 0);
}

TEST_F(BuildingScreens, MaterialsCannotBeDeployed) {
    // Leaves only the entries with an image of 44 or more. The assertion makes sure that there are
    // some, so that the blank page comes from their being left out and not from an empty list.
    std::erase_if(GameData::hero_list, [](const HeroPtr& hero) { return hero->image < 44; });
    ASSERT_EQ(GameData::hero_list.size(), 6U);
    open("fort");
    game.press("slot1/btn_all");
    EXPECT_TRUE(game.sees("mc_blank"));
    game.look("deploy_empty");
    game.back();
    EXPECT_THAT(game.pages(), Contains("FortPage"));
}

}  // namespace
}  // namespace gorvane
