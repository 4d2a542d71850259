/*
 * Plays the inventory and the item dialogs in a ShopGame and checks the rules for selling, mixing,
 * wearing, enhancing and adding magic. Items are addressed by their place among the unworn
 * equipment, counted from 1, so a cell's number means another item once one before it has left.
 * Tests therefore keep an id or a pointer from before the request and compare that with what was
 * sent. For failures the server is told to refuse a request or is given a prepared answer.
 */
#include "game/control/PopupControl.h"
#include "game/data/Equip.h"
#include "game/data/Hero.h"
#include "game/data/TempData.h"
#include "game/display/object/EquipMarks.h"
#include "game/display/popup/item/EquipInfoPopup.h"
#include "game/logic/EquipLogic.h"
#include "game/shop/ShopGame.h"
#include "platform/clips/Button.h"

namespace gorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The veteran's inventory, by cell: 1 to 5 are of grade 1 (4 is at level 3), 6 to 9 of grade 2 (7 is Poseidon's).
constexpr int GRADE_3_SPEAR = 10, ARMOUR_WITH_MAGIC = 11, ONE_BELOW_THE_PLAYER = 14, FULL_OF_MAGIC = 15;
constexpr int GRADE_5 = 16, GRADE_6 = 18, GRADE_7 = 19;

// Positions start at 1, like the names of the cells. One beyond the last item throws, even where
// the grid still shows an empty cell.
EquipPtr inCell(int position) {
    return unwornEquipment().at(position - 1);
}

// Taps the cells in the given order and returns their ids in that order, to be compared with the
// request. Tapping a picked cell again takes it out of the selection.
std::vector<std::string> pick(Game& game, std::initializer_list<int> cells) {
    std::vector<std::string> ids;
    for (const int cell : cells) {
        ids.push_back(toText(inCell(cell)->id));
        game.tap(cat("cell", cell));
    }
    return ids;
}

// Needs an open popup, as the last element of an empty list must not be read.
Popup& top() {
    return *PopupControl::popups().back();
}

// Goes around the page's own tap, so it works in any mode of the page. The former popup is removed
// first, so that the new card does not lie on top of it.
void openCard(Game& game, const EquipPtr& item) {
    game.run([&] {
        PopupControl::removePopup();
        PopupControl::open<EquipInfoPopup>(item);
    });
}

TEST(Inventory, PadsItsGridAndColoursAFullCount) {
    ShopGame game;
    game.open("equip");
    game.look("equip");
    Page& page = *PageControl::getPage("equip");
    EXPECT_EQ(game.textOf("text_cur_item"), "19");
    EXPECT_EQ(page.child("cell13").x, 50);
    EXPECT_EQ(page.child("cell13").y, 455);
    // Four columns: from 50 to 518 are three steps of 156. Cell 13 is therefore the first of the
    // fourth row, which is why it has the x of cell 1.
    EXPECT_EQ(page.child("cell4").x, 518);
    // Nineteen items are padded to a full row, which makes five rows of four.
    EXPECT_TRUE(page.child("cell20").visible);
    EXPECT_EQ(page.text("text_cur_item").style().color, Color::rgb(0xFF5400));

    game.run([] {
        while (unwornEquipment().size() > 2) GameData::removeEquip(inCell(3)->id);
        // Removing cell 3 again and again has kept the first two items, and the limit is now equal
        // to their number.
        GameData::town_effect.max_equip = 2;
        inCell(1)->view_new = true;
        // The fields are written directly, so the page learns of the change only by this signal.
        GameData::player.update();
    });
    game.look("equip_few");
    // Two items still get three rows, the least that the grid shows.
    EXPECT_TRUE(page.child("cell12").visible);
    EXPECT_FALSE(page.child("cell13").visible);
    EXPECT_EQ(page.text("text_cur_item").style().color, Color::rgb(0xFFE485));
    // An empty cell must open nothing: after the one notice from the mix button is dismissed, no
    // popup is left.
    game.tap("cell3");
    game.tap("btn_mix_select");
    EXPECT_EQ(game.dismiss(), "Update Coming.");
    EXPECT_THAT(game.popups(), IsEmpty());

    EXPECT_TRUE(game.sees("cell1/mc_new"));
    game.tap("cell1");
    EXPECT_FALSE(game.sees("cell1/mc_new"));
    EXPECT_FALSE(top().button("btn_equip").enabled);
    // Taken before the sale, after which cell 1 holds the other item.
    const std::string id = toText(inCell(1)->id);
    game.tap("EquipInfoPopup/btn_sell");
    game.confirm();
    EXPECT_EQ(game.sent("equip/doSell").param("equip_id"), id);
    EXPECT_THAT(game.popups(), ElementsAre("SimplePopup"));
    EXPECT_EQ(game.textOf("text_cur_item"), "1");
}

TEST(Inventory, ShowsAnEmptyTileInEachCellUntilItsPictureComes) {
    ShopGame game;
    // Holds back the pictures, so that the empty tiles stay long enough to be measured.
    game.hold_answers = true;
    game.tap("\"Gear\"");
    game.frames(12);
    game.look("equip_loading");
    const Rect tile = game.find("cell1/EquipIconFrame").at(0).rect;
    // The tile's 288 units at a scale of 0.42 are about 121 on the stage.
    EXPECT_NEAR(tile.w, 288 * 0.42, 0.5);
    EXPECT_TRUE(game.find("cell1").at(0).rect.contains(tile));
    for (int cell = 2; cell <= 12; ++cell) EXPECT_TRUE(game.sees(cat("cell", cell, "/EquipIconFrame"))) << cell;

    game.hold_answers = false;
    game.settle();
    game.frames(2);
    EXPECT_FALSE(game.sees("EquipIconFrame"));
}

TEST(Inventory, SellsThePicksInTheirOrderAndKeepsThemWhenRefused) {
    ShopGame game;
    game.open("equip");
    game.tap("btn_sell_multi");
    // Nothing is picked yet, so the button answers with a notice and not with a question.
    game.tap("btn_sell");
    EXPECT_EQ(game.dismiss(), L::g("UI_TEXT.PAGE_ITEM.SELECT_SELL_ITEM"));

    std::vector<std::string> ids;
    // The picks add up from round to round. Cell 4 adds an enhanced item; cell 7 adds one of grade
    // 2, whose warning takes precedence and stays when the plain cell 1 joins.
    for (const auto& [cell, warning] : {std::pair{2, "Sell 1 "}, {4, "enhanced"}, {7, "rank 2"}, {1, "rank 2"}}) {
        ids.push_back(pick(game, {cell})[0]);
        game.tap("btn_sell");
        EXPECT_THAT(game.dismiss(), HasSubstr(warning));
    }
    game.frames(8);
    game.look("equip_sale");

    game.server().refuse("equip/doSellMulti", "invalid_equip");
    game.tap("btn_sell");
    game.confirm();
    game.dismiss();
    // Sells again without picking anew, which works only if the refusal has kept the selection.
    game.tap("btn_sell");
    game.confirm();
    // The ids have to come in the order of the taps, 2, 4, 7 and 1, and not in that of the cells.
    EXPECT_EQ(game.sent("equip/doSellMulti").all("equip_id"), ids);
    EXPECT_EQ(game.textOf("text_cur_item"), "15");
    EXPECT_TRUE(game.sees("btn_sell_multi"));
}

TEST(Inventory, MixesFourOfOneGrade) {
    // Mixing opens in this language, whereas the first test gets only a notice from the same
    // button.
    ShopGame game({.lang = "ko"});
    game.open("equip");
    game.tap("btn_mix_select");
    // Cell 6 is of grade 2 and sets the grade, so cell 1 is turned away.
    pick(game, {6, 1});
    EXPECT_EQ(game.dismiss(), L::g("UI_TEXT.PAGE_ITEM.SELECT_SAME_MATERIAL"));
    // The second tap on cell 6 frees the selection for another grade.
    pick(game, {6});
    auto ids = pick(game, {3, 1, 5});
    // Three materials are not enough; the fourth, cell 2, completes the set, and a fifth is
    // refused.
    EXPECT_FALSE(PageControl::getPage("equip")->button("btn_mix").enabled);
    ids.push_back(pick(game, {2})[0]);
    pick(game, {4});
    EXPECT_EQ(game.dismiss(), L::g("UI_TEXT.PAGE_ITEM.NO_MORE_MATERIAL"));
    EXPECT_EQ(game.textOf("text_desc1"), L::g("UI_TEXT.PAGE_ITEM.MIX_READY1"));

    game.tap("btn_mix");
    game.look("mix");
    GameData::player.medal = 199;
    game.tap("btn_normal_mix");
    EXPECT_EQ(game.dismiss(), L::g("UI_TEXT.POPUP_ITEM_MIX.NEED_MORE_MEDAL"));
    GameData::player.cash = 10;
    game.tap("btn_rare_mix");
    EXPECT_TRUE(game.sees("btn_mix_select"));
    game.confirm();
    EXPECT_EQ(game.sent("equip/doEquipMix").all("equip_id"), ids);
    EXPECT_EQ(game.sent("equip/doEquipMix").param("cash"), "1");
    game.expect("EquipMixInfoPopup");
    game.frames(20);
    EXPECT_TRUE(game.sees("mc_mix_upgrade"));
    // Four materials went and one result came: 19 - 4 + 1 = 16.
    EXPECT_EQ(game.textOf("text_cur_item"), "16");
    game.look("mix_result");
}

TEST(Inventory, AMixAnswerSkipsAMaterialThatIsNotHeld) {
    ShopGame game;
    const EquipPtr held = inCell(1);
    game.server().refuse("equip/doEquipMix", "invalid_equip");
    // The first material is unknown to the client. It has to be passed over, and the one after it
    // still removed.
    game.answer("equip/doEquipMix", cat("<r><material_equip_list><equip><id>9999</id></equip><equip><id>", held->id,
                                        "</id></equip></material_equip_list>",
                                        "<equip><id>7000</id><model_id>12</model_id><level>1</level></equip></r>"));
    // Called directly with a single item, because the page would ask for four.
    game.run([&] { EquipLogic::equip_mix({held}, false); });
    game.expect("EquipMixInfoPopup");
    EXPECT_FALSE(game.sees("mc_mix_upgrade"));
    EXPECT_EQ(GameData::getEquip(held->id), nullptr);
}

TEST(HeroEquipment, IsPutOnAndTakenOffWithinTheRulesOfGodAndGrade) {
    ShopGame game;
    // The equipment page shows the hero selected in TempData, so this has to be set before it
    // opens.
    const HeroPtr hero = TempData::selected_hero = GameData::player.getDeployHero(2);
    game.open("hero_equip");
    game.look("hero_equip");
    EXPECT_FALSE(game.sees("equip2"));

    // Cell 7 belongs to another god, so its card shows the reason in red and cannot be used.
    hero->god_type = 1;
    game.tap("cell7");
    EXPECT_FALSE(top().button("btn_equip").enabled);
    EXPECT_EQ(top().text("text_equip_desc").style().color, Color::rgb(0xFE0000));
    game.look("card_unfit");
    // Grade 4 is too low for the items of grade 5 and 6. Their button stays enabled and answers
    // with a notice.
    hero->grade = 4;
    for (const auto& [cell, refusal] : {std::pair{GRADE_5, "NEED_FIVE_GRADE"}, {GRADE_6, "NEED_SIX_GRADE"}}) {
        openCard(game, inCell(cell));
        game.tap("btn_equip");
        EXPECT_EQ(game.dismiss(), L::g(cat("UI_TEXT.PAGE_HERO_EQUIP.", refusal)));
    }

    const EquipPtr aegis = inCell(GRADE_7);
    openCard(game, aegis);
    // The item of grade 7 goes on although the hero is still of grade 4.
    game.press("btn_equip");
    EXPECT_EQ(game.sent("equip/doEquip").param("hero_id"), toText(hero->id));
    EXPECT_EQ(hero->equip2, aegis->id);
    EXPECT_EQ(game.textOf("text_def"), "+118");

    game.press("equip2");
    game.look("card_worn");
    EXPECT_FALSE(top().button("btn_sell").enabled);
    game.press("btn_unequip");
    EXPECT_EQ(game.dismiss(), L::g("UI_TEXT.PAGE_HERO_EQUIP.UNEQUIP_SUCCESS"));
    EXPECT_FALSE(game.sees("equip2"));
    game.back();
    EXPECT_FALSE(PageControl::isShown("hero_equip"));
}

TEST(Enhancement, RaisesAnItemUpToThePlayersLevel) {
    ShopGame game;
    game.open("equip");
    openCard(game, inCell(ONE_BELOW_THE_PLAYER));
    game.tap("btn_magic");
    EXPECT_EQ(game.dismiss(), "Update Coming.");
    game.tap("btn_enchan");
    EXPECT_THAT(game.popups(), ElementsAre("EquipEnchanPopup"));
    EXPECT_EQ(game.textOf("text_next_enchan"), "Lv.30");
    EXPECT_FALSE(game.sees("text_capped"));
    game.look("enhance");

    // One medal short of the price. The increment below makes it exact, which has to be enough.
    GameData::player.medal = inCell(ONE_BELOW_THE_PLAYER)->enhance_cost - 1;
    game.tap("btn_normal_enchan");
    EXPECT_EQ(game.dismiss(), L::g("UI_TEXT.POPUP_ITEM_ENHANCE.NEED_MORE_MEDAL"));
    ++GameData::player.medal;
    game.server().refuse("equip/doEnhance", "invalid_equip");
    // With the refusal in place, an empty answer is shown as a failed attempt, by a toast and not
    // by a popup.
    game.answer("equip/doEnhance", "<r/>");
    game.press("btn_normal_enchan");
    // Paying with medals leaves the parameter out altogether; it is not sent as false.
    EXPECT_THAT(game.sent("equip/doEnhance").all("use_cash"), IsEmpty());
    game.frames(14);
    EXPECT_EQ(game.textOf("EquipEnchanToast/text_msg"), L::g("UI_TEXT.POPUP_ITEM_ENCHANT.ENCHANT_FAIL_RESULT"));
    game.look("enhance_failed");
    game.frames(20);

    // Removes the prepared answer, so that the next attempt gets the server's own.
    game.server().intercept("equip/doEnhance", {});
    game.tap("btn_rare_enchan");
    game.confirm();
    EXPECT_EQ(game.sent("equip/doEnhance").param("use_cash"), "true");
    game.frames(14);
    game.look("enhance_done");
    // The item has now caught up with the player at level 30. The next level gives way to a hint
    // that 31 is needed, and pressing the button repeats that hint.
    EXPECT_EQ(game.textOf("text_cur_enchan"), "Lv.30");
    EXPECT_FALSE(game.sees("text_next_enchan"));
    EXPECT_EQ(game.textOf("text_capped"), L::g("UI_TEXT.POPUP_ITEM_ENHANCE.NEED_MORE_LEVEL", 31));
    game.tap("btn_rare_enchan");
    EXPECT_EQ(game.dismiss(), L::g("UI_TEXT.POPUP_ITEM_ENHANCE.NEED_MORE_LEVEL", 31));
}

TEST(Enhancement, PricesByGradeAndLocaleAndShowsFourEffectsAtMost) {
    ShopGame game;
    const struct {
        const char* locale;
        int cell;
        // The price depends on language and grade together: grade 2 costs 5 in one and 10 in the
        // other, while grade 5 costs 25 in both.
        const char* runes;
    } cases[] = {{"en", 1, "3"},       {"en", 6, "5"},  {"en", GRADE_5, "25"}, {"en", GRADE_6, "40"},
                 {"en", GRADE_7, "0"}, {"ko", 6, "10"}, {"ko", GRADE_5, "25"}, {"ko", GRADE_7, "40"}};
    inCell(1)->effect = "";
    // Five effects for a dialog with four lines. The fourth line must be filled here and stay
    // empty for cell 1, which has none.
    inCell(6)->effect = "A*1*1 D*1*1 BAO*0.1*0 BDO*0.1*0 BAA*0.1*0";
    for (const auto& [locale, cell, runes] : cases) {
        L::l = locale;
        openCard(game, inCell(cell));
        game.tap("btn_enchan");
        EXPECT_EQ(game.textOf("EquipEnchanPopup/text_cash"), runes) << locale << cell;
        EXPECT_EQ(top().text("text_cur_value4").text().empty(), cell != 6 && cell != GRADE_7) << cell;
    }
}

TEST(Magic, IsPaidInCubesOfTheNextTier) {
    ShopGame game({.lang = "ko"});
    game.open("equip");
    openCard(game, inCell(6));
    // A grade 2 item cannot start at all, whereas one with all its magic gets a notice when the
    // button is tapped.
    EXPECT_FALSE(top().button("btn_magic").enabled);
    openCard(game, inCell(FULL_OF_MAGIC));
    game.tap("btn_magic");
    EXPECT_EQ(game.dismiss(), L::g("UI_TEXT.POPUP_ITEM_MAGIC.CANNOT_MORE_MAGIC"));

    // The same cubes are too few for the spear, yet enough for the armour's step from 1 to 2.
    GameData::player.setCubeCount(1, 1);
    GameData::player.setCubeCount(2, 2);
    openCard(game, inCell(GRADE_3_SPEAR));
    game.tap("btn_magic");
    EXPECT_THAT(game.textOf("text_info_magic"), HasSubstr("ATK"));
    game.tap("mc_start_magic");
    EXPECT_EQ(game.dismiss(), L::g("UI_TEXT.POPUP_ITEM_MAGIC.NEED_MORE_CUBE"));

    const EquipPtr armour = inCell(ARMOUR_WITH_MAGIC);
    openCard(game, armour);
    game.tap("btn_magic");
    EXPECT_THAT(game.textOf("text_info_magic"), HasSubstr("DEF +7.5"));
    game.look("magic");
    game.tap("mc_start_magic");
    game.look("magic_start");
    int steps_at_last_signal = 0;
    Container listener;
    // Notes the item's step at the moment of the signal. A 2 here proves that the item was changed
    // before the player's listeners were told; a signal sent too early would leave 1.
    GameData::player.register_({&listener, [&] { steps_at_last_signal = armour->magic; }});
    game.press("btn_ok");
    EXPECT_EQ(game.sent("equip/doEquipMagic").param("equip_magic"), "1");
    EXPECT_EQ(steps_at_last_signal, 2);
    EXPECT_THAT(game.textOf("text_magic_desc"), HasSubstr("step 2"));
    game.frames(20);
    game.look("magic_result");
}

}  // namespace
}  // namespace gorvane
