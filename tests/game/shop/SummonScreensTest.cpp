/*
 * Plays the hero and equipment summons from the offer list to the revealed result. The tests check
 * which currency a row asks for, what is sent after the confirmation, and that the result stays
 * hidden until its animation has run. Frame counts are part of the checks: a popup that comes too
 * early fails them just as a missing one does, so a change to an animation's length has to be
 * carried over here.
 */
#include "game/common/data/ImageResource.h"
#include "game/data/Equip.h"
#include "game/data/model/GambleModel.h"
#include "game/shop/ShopGame.h"
#include "platform/display/Bitmap.h"

namespace gorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Waits 48 frames before going back, so that the card is not closed while it is still arriving.
void closeCard(Game& game) {
    game.frames(48);
    game.back();
}

TEST(HeroSummon, IsPaidByTicketThenRunesThenBonus) {
    ShopGame game;
    // Two tickets pay for the first two draws. Only then does row1 switch to runes at x30, and
    // after that third draw the bonus takes its place.
    game.server().patchState(R"({"player":{"gacha_point":4},"items":{"1":2}})");
    game.open("gacha");
    game.look("gacha");
    const struct {
        const char *button, *price, *type;
    } draws[] = {{"btn_key", "x1", "2"}, {"btn_key", "x1", "2"}, {"btn_cash", "x30", "1"}, {"btn_bonus", "x1", "3"}};
    for (const auto& [button, price, type] : draws) {
        EXPECT_EQ(game.textOf("row1/text_price"), price);
        // The std::string makes this a comparison of text; two plain char pointers would be
        // compared by address.
        EXPECT_EQ(game.sees("bonus_ticket"), type == std::string("3"));
        game.look(cat("gacha_", button));
        game.tap(cat("row1/", button));
        game.confirm();
        EXPECT_EQ(game.sent("cash/doGacha").param("type"), type);
        game.expect("HeroPopup");
        closeCard(game);
    }
    // Four draws have redrawn the row, but the list of offers was fetched just once.
    EXPECT_EQ(game.countSent("cash/GambleList"), 1);

    // 134 runes are too few for row2, so its confirm leads to the rune dialog and the number of
    // draws sent stays at 4.
    GameData::player.cash = 134;
    game.tap("row2/btn_cash");
    EXPECT_EQ(game.message(), L::g("UI_TEXT.PAGE_SHOP.NEED_MORE_RUNE"));
    game.confirm();
    EXPECT_THAT(game.popups(), ElementsAre("CashItemPopup"));
    EXPECT_EQ(game.countSent("cash/doGacha"), 4);
}

TEST(HeroSummon, CoversTheScreenThenRevealsOneCardAfterAnother) {
    ShopGame game;
    game.open("gacha");
    game.drag({360, 1000}, {360, 700});
    // A drag that starts on a row must scroll the list and not count as a tap on it.
    EXPECT_THAT(game.popups(), IsEmpty());
    game.tap("row4/btn_medal");
    game.confirm();
    EXPECT_EQ(game.sent("cash/doGacha").param("gacha_id"), "4");
    EXPECT_EQ(game.sent("cash/doGacha").param("type"), "0");
    // For 40 frames the animation covers the page, so a tap on the button beneath must throw and
    // no card may show. The first card is there after 7 frames more.
    for (int step = 1; step <= 4; ++step) {
        game.frames(10);
        game.look(cat("reveal", step));
        EXPECT_ANY_THROW(game.tap("btn_gotoHero"));
        EXPECT_THAT(game.popups(), IsEmpty());
    }
    game.frames(7);
    for (int card = 1; card <= 3; ++card) {
        EXPECT_THAT(game.popups(), ElementsAre("HeroPopup")) << card;
        closeCard(game);
    }
    EXPECT_THAT(game.popups(), IsEmpty());
}

TEST(HeroSummon, ARowNeverKeepsThePictureOfAnEarlierOffer) {
    ShopGame game;
    game.open("gacha");
    const auto pictureOf = [](const char* row) -> const Bitmap& {
        auto& holder = PageControl::getPage("gacha")->child<Container>(cat(row, "/picture"));
        return dynamic_cast<Bitmap&>(*holder.children().front());
    };
    const auto offer = [](const char* image) {
        GameData::gamble_list->front()->image = image;
        GameData::player.update();
    };
    EXPECT_NE(pictureOf("row1").data, nullptr);
    // Both offers are set within one event, so the row has moved on to unpainted while levy's
    // picture is still being fetched. Row4 then proves that the picture did arrive, which means
    // that an empty row1 is not merely early.
    game.run([&] {
        ImageResource::init(game.server().url() + "resource/");
        offer("levy");
        offer("unpainted");
    });
    EXPECT_NE(pictureOf("row4").data, nullptr) << "the late picture has come";
    EXPECT_EQ(pictureOf("row1").data, nullptr);
}

TEST(EquipmentSummon, ChecksOnlyRunesAndShowsTheNewItem) {
    ShopGame game;
    game.open("gacha");
    game.press("btn_gotoShrine");
    game.frames(24);
    game.look("shrine");
    GameData::player.cash = 19;
    game.tap("btn_gachaR");
    EXPECT_EQ(game.dismiss(), L::g("UI_TEXT.PAGE_SHOP.NEED_MORE_RUNE"));

    const struct {
        const char *button, *question, *id, *count;
    } draws[] = {{"btn_gachaR_small", "Proceed to summon\nusing Runes?", "11", "20"},
                 {"btn_gachaH", "Proceed to summon\nusing Medals?", "12", "21"}};
    for (const auto& [button, question, id, count] : draws) {
        GameData::player.cash = 20;
        // Medals are zero on both passes, yet the draw that asks about medals is sent too: the
        // client looks at the runes alone, where 19 were refused and 20 suffice.
        GameData::player.medal = 0;
        game.tap(button);
        EXPECT_EQ(game.message(), question);
        game.confirm();
        EXPECT_EQ(game.sent("cash/doEquipGacha").param("gacha_id"), id);
        game.frames(7);
        game.look("forge");
        EXPECT_THAT(game.popups(), IsEmpty());
        game.frames(24);
        game.look("shrine_result");
        EXPECT_EQ(game.textOf("EquipGachaInfoPopup/text_name"), GameData::equip_list.back()->name);
        game.tap("EquipGachaInfoPopup/btn_close");
        EXPECT_EQ(game.textOf("text_cur_num"), count);
    }
    game.tap("btn_gotoInven");
    EXPECT_THAT(game.pages(), ElementsAre("EquipPage", "FramePage"));
}

}  // namespace
}  // namespace gorvane
