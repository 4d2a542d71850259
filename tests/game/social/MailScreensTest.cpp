/*
 * Works through the mailbox as a player would: reading, claiming, deleting, writing and receiving
 * a reply, with the unread counter and the list checked along the way. The counters and rows
 * depend on what was claimed or deleted before, so the steps of a test belong in their order. The
 * last test leaves the screens and builds MailReward from tokens to check its picture and caption.
 */
#include "game/control/PageControl.h"
#include "game/control/PopupControl.h"
#include "game/data/GameData.h"
#include "game/data/base/CashItemBase.h"
#include "game/data/model/Mail.h"
#include "game/display/object/MailReward.h"
#include "quernkit/localization/L.h"
#include "support/Game.h"

namespace gorvane {
namespace {

using testing::ElementsAre;

void openMailbox(Game& game) {
    game.enter();
    game.run([] { PageControl::load("mail"); });
}

// Closes whatever number of popups a step has stacked up. The limit of twenty keeps a popup that
// ignores back() from hanging the test.
void closeDialogs(Game& game) {
    for (int left = 20; left > 0 && !game.popups().empty(); --left) game.back();
}

TEST(MailScreens, ALetterIsReadOnceClaimedAndDeleted) {
    Game game;
    openMailbox(game);
    game.look("mail");
    EXPECT_EQ(game.textOf("text_mail"), "8");
    EXPECT_EQ(game.textOf("text_unread"), "7");
    game.press("MailPage/row1");
    game.look("mail_card");
    // A letter whose reward is still unclaimed can't be deleted; the message says so and the card
    // stays open for the claim.
    game.press("btn_delete");
    EXPECT_TRUE(game.sees("\"not claimed\""));
    game.back();

    const int runes = GameData::player.cash;
    // The first claim is refused and the second goes through, which shows that a refusal leaves
    // the button usable. The balance is read beforehand so that the 30 added can be told from what
    // was there.
    game.server().refuse("mail/doReward", "invalid_id");
    game.press("btn_get");
    game.back();
    game.press("btn_get");
    EXPECT_EQ(GameData::player.cash, runes + 30);
    EXPECT_TRUE(game.sees("mc_get_disable"));
    closeDialogs(game);
    EXPECT_EQ(game.textOf("text_unread"), "6");

    game.press("MailPage/row1");
    // The letter was opened twice but its detail was requested once, so the second opening uses
    // what the first one fetched.
    EXPECT_EQ(game.countSent("mail/MailDetail"), 1);
    game.look("mail_card_claimed");
    game.press("btn_delete");
    game.press("OkCancelPopup/btn_ok");
    EXPECT_TRUE(game.popups().empty());
    EXPECT_EQ(game.textOf("row1/text_title"), "Tribute of the islands");

    // The drag starts on top of the rows; it has to scroll the list without being taken for a
    // press that opens a letter.
    game.drag({360, 1050}, {360, 640});
    game.settle();
    EXPECT_TRUE(game.popups().empty());
    game.look("mail_scrolled");
    game.press("MailPage/row3");
    game.look("mail_card_hero");
    game.back();
    game.drag({360, 1050}, {360, 640});
    game.press("MailPage/row4");
    game.look("mail_card_equip");
}

TEST(MailScreens, AllIsReadAndClearedAndAReplyArrives) {
    Game game;
    openMailbox(game);
    game.press("btn_read_all");
    game.press("OkCancelPopup/btn_ok");
    EXPECT_EQ(game.textOf("text_unread"), "0");
    closeDialogs(game);
    game.press("btn_del");
    game.press("OkCancelPopup/btn_ok");
    EXPECT_TRUE(game.sees("mc_blank"));
    game.frames(120);
    game.look("mail_empty");

    game.press("MailPage/btn_write");
    game.look("mail_write");
    // Tries to send, expects the given warning and closes it, leaving the form and its contents in
    // place. The calls follow the order of the checks, receiver, title, detail and length, so
    // filling one field brings out the next warning.
    const auto refusedWith = [&](const char* warning) {
        game.press("MailWritePopup/btn_write");
        EXPECT_TRUE(game.sees(cat('"', L::g(cat("UI_TEXT.PAGE_MAIL.WARNING_", warning)), '"'))) << warning;
        game.back();
    };
    refusedWith("RECEIVER");
    game.fill("MailWritePopup/text_name", "Solon ");
    refusedWith("TITLE");
    game.fill("MailWritePopup/text_title", "Laws");
    refusedWith("DETAIL");
    game.fill("text_desc", std::string(201, 'a'));
    refusedWith("LENGTH");
    // Sets the text outright in the write popup, on top again once the warning is closed. At 200
    // characters it is just within the limit, after 201 were refused.
    PopupControl::popups().back()->setText("text_desc", std::string(200, 'a'));
    game.press("MailWritePopup/btn_write");
    EXPECT_EQ(game.sent("mail/sendMail").method, "POST");

    game.back();
    EXPECT_THAT(game.pages(), ElementsAre("TownPage", "FramePage"));
    // The page is loaded anew after leaving it, and the reply to the letter just sent is expected
    // in the first row.
    game.run([] { PageControl::load("mail"); });
    EXPECT_EQ(game.textOf("row1/text_title"), "Re: Laws");
}

TEST(MailReward, EachKindHasItsFrameAndCaption) {
    Game game;
    game.enter();
    const auto key = GameData::getCashItem(1);
    struct Case {
        std::string token;
        int frame;
        std::string name, detail;
    };
    // A token is a kind, an id and, after the asterisk, an amount. Kinds are case-sensitive, as C2
    // and c1 differ. Gold is captioned with bare digits and mana with a thousands comma. An
    // unknown cash item falls back to frame 1 without a name but keeps its amount, and a token
    // that can't be read gets frame 1 and an empty caption.
    for (const Case& row : std::vector<Case>{{"g0*12000", 2, "Gold", "12000"},
                                             {"m0*12000", 7, "Mana", "12,000"},
                                             {"a0*5", 9, "행동력", "5"},
                                             {"C2*3", 12, "Rank 4 Cube", "x3"},
                                             {"c1*2", 30 + toInt(key->image), key->name, "x2"},
                                             {"c99999*2", 1, "", "x2"},
                                             {"h7_3-4*1", 3, "Hero Card", "Named"},
                                             {"h7*1", 3, "", ""},
                                             {"T7_3-4*1", 20, "", "Named"},
                                             {"?", 1, "", ""}}) {
        Mail mail;
        mail.is_reward = true;
        mail.reward = row.token;
        // Set for every row, although only the tokens with a part after an underscore display it;
        // h7*1 shows that a plain one ignores it.
        mail.reward_etc = "Named";
        const MailReward reward(mail);
        EXPECT_EQ(reward.frame(), row.frame) << row.token;
        EXPECT_EQ(reward.caption().name, row.name) << row.token;
        EXPECT_EQ(reward.caption().detail, row.detail) << row.token;
    }
}

}  // namespace
}  // namespace gorvane
