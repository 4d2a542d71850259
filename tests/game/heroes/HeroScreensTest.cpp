/*
 * Plays through the hero screens: the roster, the hero card, extraction, deployment, composition,
 * evolution and fusion. The fixture logs in and opens the roster before each test, and its helpers
 * find heroes by model, since ids and row positions depend on the account and the sorting. Tests
 * often write straight into the client's data to reach a rare state; a page already open then
 * needs player.update() to show it, while one opened afterwards reads the new values. Server
 * outcomes that matter are fixed with refuse or a canned answer.
 */
#include <algorithm>

#include "game/control/PageControl.h"
#include "game/control/PopupControl.h"
#include "game/data/Equip.h"
#include "game/data/GameData.h"
#include "game/data/Hero.h"
#include "game/data/TempData.h"
#include "game/display/listitem/HeroListItem.h"
#include "game/display/popup/HeroPopup.h"
#include "game/display/popup/item/CashItemHeroPopup.h"
#include "platform/display/Stage.h"
#include "quernkit/localization/L.h"
#include "quernkit/utils/Numeric.h"
#include "support/Game.h"

namespace gorvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// Models of the veteran's heroes.
enum Model {
    WATCHMAN = 1,
    ATALANTA = 14,
    TRITON = 15,
    CHARON = 16,
    PERSEUS = 20,
    THESEUS = 21,
    PEGASUS = 24,
    ACHILLES = 26,
    CERBERUS = 28,
    ZEUS = 38,
    OLIVE_SPRITE = 44,
    PEARL_SPIRIT = 45,
    AMBROSIA = 48,
};

class HeroScreens : public testing::Test {
protected:
    void SetUp() override {
        game.enter();
        game.run([] { PageControl::load("hero"); });
    }

    // The model must be in the list, because the result of the search is dereferenced unchecked.
    // With several heroes of one model the first is returned.
    static HeroPtr hero(Model model) { return *std::ranges::find(GameData::hero_list, model, &Hero::model_id); }
    // Looked up at each call, so it follows a change of page; popups are not part of it.
    static Page& page() { return *PageControl::pageAt(PageControl::LEVEL_BG); }
    static int listed(int position) { return page().child<HeroListItem>(cat("row", position)).model->model_id; }

    void openCard(Model model) {
        game.run([&] { PopupControl::open<HeroPopup>(hero(model)); });
    }
    void openFusion(Model model) {
        // Set before the load, since this is how the fusion page learns which hero it is for.
        TempData::selected_hero = hero(model);
        game.run([] { PageControl::load("hero_mix"); });
    }

    /// Drags from the top of the list until the hero's row can be tapped.
    void tapRow(Model model) {
        // The long pull downwards brings the list back to its top, so the search does not depend
        // on where an earlier tap left it. From there it moves on 200 points at a time, and 60
        // drags bound it.
        game.drag({400, 700}, {400, 9000});
        for (int drags = 0; drags < 60; ++drags) {
            for (int position = 1; position <= std::ssize(GameData::hero_list); ++position) {
                const auto* row = dynamic_cast<HeroListItem*>(page().find(cat("row", position)));
                // A row may be missing or hidden for a position, so both cases are skipped before
                // its model is read.
                if (row == nullptr || !row->visible || row->model->model_id != model) continue;
                const Point middle = row->boundsOnStage().center();
                const Rect view = page().child("list").boundsOnStage();
                // A row can exist while scrolled out of the list's window. A tap there would land
                // on whatever else lies at that point, so the middle has to be inside.
                if (middle.y > view.y && middle.y < view.bottom()) return game.tap(middle);
            }
            game.drag({400, 900}, {400, 700});
        }
        // Ends this helper but not the test, whose next step then runs without the tap.
        FAIL() << "no row of model " << model;
    }

    /// Checks the message on top, and answers it.
    void answer(std::string_view key, std::string_view button = "btn_ok") {
        EXPECT_EQ(game.textOf("text_message"), L::g(cat("UI_TEXT.", key)));
        game.look(cat("hero-message-", key));
        // Names the topmost popup in the path, as one below may have a button of the same name.
        game.press(cat(game.popups().back(), "/", button));
    }

    Game game;
};

TEST_F(HeroScreens, RosterSortsUntilItsNextLoad) {
    game.look("hero-roster");
    EXPECT_EQ(listed(1), ZEUS);
    EXPECT_EQ(listed(2), ACHILLES);
    EXPECT_EQ(game.textOf("text_cnt"), toText(std::ssize(GameData::hero_list)));

    game.press("btn_view");
    game.look("hero-sort");
    game.press("btn_sort2");
    EXPECT_EQ(listed(1), WATCHMAN);
    game.press("btn_view");
    game.press("btn_sort3");
    EXPECT_EQ(listed(1), AMBROSIA);
    // The order chosen in the menu belongs to the page on show; a new load starts again with Zeus
    // first.
    game.run([] { PageControl::load("hero"); });
    EXPECT_EQ(listed(1), ZEUS);
}

TEST_F(HeroScreens, RowLightsUnderTheFingerAndADragOpensNothing) {
    Stage::press({400, 330});
    EXPECT_TRUE(game.sees("row1/selected"));
    // Moving 50 points turns the touch into a drag: the light goes out, and the release must not
    // open the card.
    Stage::move({400, 280});
    Stage::release({400, 280});
    EXPECT_FALSE(game.sees("selected"));
    EXPECT_THAT(game.popups(), IsEmpty());
    game.press("row2");
    EXPECT_THAT(game.popups(), ElementsAre("HeroPopup"));
}

TEST_F(HeroScreens, FullRosterWarnsAndSellsFourExpansionsAtMost) {
    // Makes the roster exactly full without adding heroes. The update below lets the open page
    // recolour its count.
    GameData::town_effect.max_hero = static_cast<int>(GameData::hero_list.size());
    game.run([] { GameData::player.update(); });
    EXPECT_EQ(page().text("text_cnt").style().color, Color::rgb(0xFF5B01));
    game.press("btn_slot");
    EXPECT_TRUE(std::dynamic_pointer_cast<CashItemHeroPopup>(PopupControl::popups().at(0)));
    game.back();
    // Four expansions are the limit, so the button now answers with a message instead of the
    // purchase.
    GameData::player.hero_cnt = 4;
    game.press("btn_slot");
    answer("CONST_MESSAGE.no_upgrade_slot");
}

TEST_F(HeroScreens, ExtractsSeveralInTheOrderPicked) {
    // Ids are kept from the start, because Charon leaves the list once extracted and could no
    // longer be found by model.
    const int charon = hero(CHARON)->id, pegasus = hero(PEGASUS)->id;
    game.press("btn_multi_sell");
    EXPECT_NE(listed(1), ZEUS);
    tapRow(WATCHMAN);
    answer("POPUP_HERO.CANNOT_EXTRACT");
    // Triton is tapped twice, picked and dropped again, which leaves Charon and Pegasus in that
    // order.
    for (const Model model : {TRITON, CHARON, TRITON, PEGASUS}) tapRow(model);
    game.look("hero-extraction");

    // The refusal covers one request. The selection must survive it, so that the second press can
    // send the same two heroes.
    game.server().refuse("hero/doMultiSell", "hero_no_sell");
    game.press("btn_hero_sell");
    answer("POPUP_HERO.EXTRACT_WARNING_SELL");
    game.back();
    EXPECT_EQ(game.textOf("text_sell_desc"), "2 selected");

    game.press("btn_hero_sell");
    answer("POPUP_HERO.EXTRACT_WARNING_SELL");
    EXPECT_THAT(game.sent("hero/doMultiSell").all("hero_id"), ElementsAre(toText(charon), toText(pegasus)));
    EXPECT_FALSE(GameData::getHero(charon));
    EXPECT_TRUE(game.sees("btn_multi_sell"));
    game.expect("RewardToast");
}

TEST_F(HeroScreens, CardTurnsOverAndGuardsItsActions) {
    hero(ZEUS)->equip2 = GameData::equip_list.back()->id;
    game.run([] { GameData::player.update(); });
    game.look("hero-roster-equipped");
    openCard(ZEUS);
    game.look("hero-card");
    EXPECT_FALSE(game.sees("btn_enhance"));
    game.press("btn_sell");
    answer("POPUP_HERO.CANNOT_EXTRACT");
    EXPECT_FALSE(game.sees("mc_card_back"));
    // A tap on the card turns it over. The texts of the front, such as text_max_army, have to
    // disappear with it.
    game.tap({360, 610});
    game.look("hero-card-back");
    EXPECT_TRUE(game.sees("mc_card_back"));
    EXPECT_FALSE(game.sees("text_max_army"));
    game.tap({663, 60});
    EXPECT_THAT(game.popups(), IsEmpty());

    // The record says 7, but this hero's card must still read Lv.1.
    hero(PEARL_SPIRIT)->level = 7;
    openCard(PEARL_SPIRIT);
    EXPECT_EQ(game.textOf("text_level_top"), "Lv.1");
    for (const auto& [button, key] :
         {std::pair{"btn_comp", "ENHANCE"}, {"btn_enhance", "EVOLVE"}, {"btn_equip", "EQUIP"}}) {
        game.press(button);
        answer(cat("POPUP_HERO.CANNOT_", key));
    }
    EXPECT_TRUE(game.sees("mc_card_back"));
}

TEST_F(HeroScreens, EveryCardFitsItsTexts) {
    // Follows the account's list, so a hero added there has both sides of its card looked at
    // without a change here.
    for (const HeroPtr& each : GameData::hero_list) {
        game.run([&] { PopupControl::open<HeroPopup>(each, "simple"); });
        game.frames(3);
        game.look("hero-card-summoned");
        game.tap({360, 610});
        game.look("hero-card-summoned-back");
        game.back();
    }
}

TEST_F(HeroScreens, CardAsksOnlyTheFirstWarningBeforeExtracting) {
    hero(CERBERUS)->equip1 = GameData::equip_list.front()->id;
    // Each hero triggers a different warning: worn equipment, grade, level. After one answer the
    // request is out and no popup is left, so a second warning cannot have followed.
    for (const auto& [model, key] : {std::pair{CERBERUS, "ITEM"}, {PEGASUS, "GRADE"}, {TRITON, "LEVEL"}}) {
        const int id = hero(model)->id;
        openCard(model);
        game.press("btn_sell");
        answer(cat("POPUP_HERO.EXTRACT_WARNING_", key));
        EXPECT_EQ(game.sent("hero/doSell").param("hero_id"), toText(id));
        EXPECT_THAT(game.popups(), IsEmpty());
    }
    openCard(CHARON);
    game.press("btn_sell");
    // Three extractions from the loop plus this one. Charon needs no warning, so the press alone
    // sends the request.
    EXPECT_EQ(game.countSent("hero/doSell"), 4);
}

TEST_F(HeroScreens, CardDeploysUnlessTheHeroHoldsTheSlot) {
    constexpr Point POINTER_TIP{360, 1110};
    // The slot to fill has to be chosen before the page loads.
    TempData::selected_deploy_idx = 1;
    game.run([] { PageControl::load("deploy"); });
    game.press("DeployPage/row1");
    // The same point does two things: for the hero already in the slot the tap turns the card
    // over, for the other it sends the deployment.
    game.tap(POINTER_TIP);
    EXPECT_TRUE(game.sees("btn_undeploy") && game.sees("mc_card_back"));
    game.look("hero-card-deployed");
    game.back();

    game.press("DeployPage/row2");
    game.look("hero-card-deploy");
    game.tap(POINTER_TIP);
    game.settle();
    EXPECT_EQ(game.sent("town/doDeploy").param("hero_id"), toText(hero(ACHILLES)->id));
}

TEST_F(HeroScreens, CardCountsUpToTheCapButMayCloseDuringItsBanner) {
    const HeroPtr perseus = hero(PERSEUS);
    // Before holds the values the card counts up from; the hero itself already has the new ones.
    game.run([&] { PopupControl::open<HeroPopup>(perseus, "comp", HeroPopup::Before{.level = 3, .enhance = 4}); });
    game.frames(54);
    game.look("hero-card-levelup-one-digit");
    game.expect("HeroPopup/text_exp");
    game.look("hero-card-capped");
    game.back();

    game.run([&] { PopupControl::open<HeroPopup>(perseus, "comp", HeroPopup::Before{.level = 3, .enhance = 4}); });
    // Going back at once closes the card, and the 60 frames after it show that no leftover step of
    // the animation brings it back.
    game.back();
    game.frames(60);
    EXPECT_THAT(game.popups(), IsEmpty());
}

TEST_F(HeroScreens, CompositionCountsUpAndHoldsTheCardOpen) {
    const HeroPtr pegasus = hero(PEGASUS);
    // Both heroes are used up by the composition, so their ids are noted beforehand.
    const int ambrosia = hero(AMBROSIA)->id, pearl = hero(PEARL_SPIRIT)->id;
    openCard(PEGASUS);
    game.press("btn_comp");
    EXPECT_EQ(listed(1), AMBROSIA);
    // The two warnings answered with cancel leave their heroes unpicked. Only the two confirmed
    // ones count towards the 4,000 experience and appear in the request, in the order picked.
    tapRow(THESEUS);
    answer("POPUP_HERO.NOTICE_HIGH_GRADE", "btn_cancel");
    tapRow(TRITON);
    answer("POPUP_HERO.NOTICE_HIGH_LEVEL", "btn_cancel");
    tapRow(PEARL_SPIRIT);
    answer("POPUP_HERO.NOTICE_EOS");
    tapRow(AMBROSIA);
    answer("POPUP_HERO.NOTICE_ODISSEUS");
    EXPECT_EQ(game.textOf("text_earn_exp"), "4,000");
    game.look("hero-composition");

    // The first attempt is refused and its message closed; the materials stay picked, so pressing
    // again is enough.
    game.server().refuse("hero/doComp", "max_level");
    game.press("btn_comp_new");
    game.back();
    game.press("btn_comp_new");
    EXPECT_THAT(game.sent("hero/doComp").all("material"), ElementsAre(toText(pearl), toText(ambrosia)));
    // The count starts from the old level. The level now in the record must not appear before the
    // count reaches it.
    EXPECT_EQ(game.textOf("HeroPopup/text_level"), "Lv.9");
    game.frames(10);
    game.look("hero-card-enhanced");
    game.frames(46);
    game.look("hero-card-levelup");
    // Unlike the banner in the test before, the count of a composition cannot be left: the card
    // stays until its texts are final.
    game.back();
    EXPECT_THAT(game.popups(), ElementsAre("HeroPopup"));

    game.expect("HeroPopup/text_exp");
    // Taken from the popup itself, because the page below may have texts of the same names.
    Clip& card = *PopupControl::popups().back();
    EXPECT_EQ(card.text("text_level").text(), cat("Lv.", pegasus->level));
    EXPECT_EQ(card.text("text_atk").text(), Numeric::commaInt(pegasus->get_model_atk(pegasus->level)) + ".0");
    game.back();
    EXPECT_THAT(game.popups(), IsEmpty());
    EXPECT_TRUE(game.sees("btn_comp_new_disable"));
}

TEST_F(HeroScreens, HeroAtItsCapTakesOnlyEnhancementsUpToFive) {
    // One step below the limit of 5, so a hero of the same model is still accepted although
    // experience is refused.
    hero(ATALANTA)->enhance = 4;
    openCard(ATALANTA);
    game.press("btn_comp");
    tapRow(OLIVE_SPRITE);
    answer("POPUP_HERO.CANNOT_MAX_LEVEL");
    tapRow(ATALANTA);
    // Leaving the notice without confirming must not pick the hero.
    game.back();
    EXPECT_THAT(TempData::selected_comp_material, IsEmpty());
    tapRow(ATALANTA);
    answer("POPUP_HERO.NOTICE_SAME_HERO");

    // Raised while a material is already picked, so the check has to come at the press of the
    // button. The first tap below drops that material; the second tries to pick it again and is
    // refused, as neither level nor enhancement can grow.
    hero(ATALANTA)->enhance = 5;
    game.press("btn_comp_new");
    answer("POPUP_HERO.NOTICE_SAME_HERO_OVER");
    tapRow(ATALANTA);
    tapRow(ATALANTA);
    answer("POPUP_HERO.CANNOT_MAX_LEVEL");
}

TEST_F(HeroScreens, FullyEnhancedHeroEvolvesForCertain) {
    const HeroPtr perseus = hero(PERSEUS);
    openCard(PERSEUS);
    game.press("btn_enhance");
    game.press("btn_evolve");
    // For a fully enhanced hero the way by cubes is closed, and only the fixed evolution goes on.
    answer("POPUP_HERO_EVOLVE.ONLY_FIX_EVOLVE");
    game.press("btn_evolve_fix");
    game.look("hero-evolve-fixed");
    game.press("btn_ok");
    EXPECT_EQ(game.sent("hero/doEvolveFixed").param("hero_id"), toText(perseus->id));
    // The pointer taken at the start still serves: the reply updates the same hero in place.
    EXPECT_EQ(perseus->grade, 5);
    game.frames(6);
    game.look("hero-card-evolved");
    game.back();
    EXPECT_THAT(game.pages(), Contains("HeroPage"));
}

TEST_F(HeroScreens, EvolutionByCubesNeedsThemAndMayFail) {
    // One cube short of the 3 that the evolution costs. Setting 3 further down lets the same
    // button through.
    GameData::player.setCubeCount(2, 2);
    openCard(THESEUS);
    game.press("btn_enhance");
    game.look("hero-evolve");
    EXPECT_EQ(game.textOf("text_cost"), "x03");
    game.press("btn_evolve_fix");
    answer("POPUP_HERO_EVOLVE.NEED_5_COMP");
    game.press("btn_evolve");
    answer("POPUP_HERO_EVOLVE.NEED_MORE_CUBE");

    GameData::player.setCubeCount(2, 3);
    game.run([] { GameData::player.update(); });
    // Fixes the outcome, which would otherwise be left to chance.
    game.answer("hero/doEvolve", "<result><success>0</success></result>");
    game.press("btn_evolve");
    game.look("hero-evolve-start");
    game.press("btn_ok");
    EXPECT_THAT(game.popups(), ElementsAre("HeroEvolveFailPopup"));
    game.look("hero-evolve-failed");
}

TEST_F(HeroScreens, FusionIsBlockedByLevelCubesAndGold) {
    openFusion(PEGASUS);
    EXPECT_EQ(page().clip("mc_block").currentFrame(), 2);
    GameData::player.setCubeCount(2, 2);
    openFusion(THESEUS);
    game.look("hero-fusion-blocked");
    EXPECT_EQ(page().text("text_cube2").style().color, Color::rgb(0xFE1F1F));
    EXPECT_TRUE(game.sees("mc_blank"));

    GameData::player.setCubeCount(2, 3);
    // A bonus above 100 is shown as 100, and so is the chance.
    GameData::player.cube_bonus2 = 120;
    // One coin short, so gold is the single thing left to stop the fusion once the cubes suffice
    // and a material is picked.
    GameData::player.gold = hero(THESEUS)->mix_cost - 1;
    openFusion(THESEUS);
    EXPECT_EQ(game.textOf("text_bonus"), "+100%");
    EXPECT_EQ(game.textOf("text_chance"), "100%");
    // The first row holds a deployed hero, which is refused as material.
    game.press("row1");
    EXPECT_THAT(game.dismiss(), testing::StartsWith("군단에 편성된"));
    tapRow(PERSEUS);
    game.press("btn_mix");
    EXPECT_EQ(game.textOf("text_message"), "골드가 부족합니다.");
}

TEST_F(HeroScreens, FusionFailsThenSucceeds) {
    const int theseus = hero(THESEUS)->id, perseus = hero(PERSEUS)->id;
    const auto fuse = [&](const std::string& reply) {
        game.answer("town/doHeroMix", reply);
        tapRow(PERSEUS);
        game.look("hero-fusion");
        game.press("btn_mix");
        game.look("hero-fusion-start");
        game.press("btn_ok");
        // Going back while the fusion plays must not cut it short; the frames that follow run it
        // to its end.
        game.back();
        game.frames(75);
        game.look("hero-fusion-spinning");
        game.frames(50);
        game.settle();
    };
    openFusion(THESEUS);
    fuse("<result><success>0</success></result>");
    EXPECT_EQ(game.sent("town/doHeroMix").param("mat_hero_id"), toText(perseus));
    EXPECT_THAT(game.popups(), ElementsAre("HeroMixFail"));
    game.look("hero-fusion-failed");
    game.press("HeroMixFail");

    game.run([] { GameData::player.update(); });
    // A failure uses up neither hero, so the same pair can be fused again. Success removes both
    // and brings in the new one from the reply, whose model 28 is Cerberus.
    fuse("<result><success>1</success><hero><id>900</id><model_id>28</model_id><level>1</level></hero></result>");
    EXPECT_THAT(game.popups(), ElementsAre("HeroPopup"));
    EXPECT_FALSE(GameData::getHero(theseus) || GameData::getHero(perseus));
    game.back();
    EXPECT_THAT(game.pages(), Contains("HeroPage"));
}

}  // namespace
}  // namespace gorvane
