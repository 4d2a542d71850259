/*
 * Covers the screens that hand out gifts: the attendance calendar, the reward rows, the referral
 * dialog and the chocolate notices. Most tests enter a game, put the server or GameData into the
 * state that makes a gift due, and then follow the popups in their order. Timing matters in the
 * calendar, where a touch during the stamp's animation is ignored but the back key still closes.
 * The reward rows are filled directly, without opening a page.
 */
#include "game/control/PopupControl.h"
#include "game/data/GameData.h"
#include "game/data/Player.h"
#include "game/data/Value.h"
#include "game/data/base/EventRewardBase.h"
#include "game/data/model/Attendance.h"
#include "game/display/listitem/AttendanceListItem.h"
#include "game/display/listitem/EventRewardListItem.h"
#include "game/display/popup/RecomPopup.h"
#include "game/logic/PlayerLogic.h"
#include "platform/clips/Button.h"
#include "support/Game.h"

namespace gorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point MIDDLE{360, 640};

void openCalendar(Game& game, bool due) {
    // Resetting last_day makes today's stamp due, and has to happen before the button asks the
    // server. The ASSERT below ends only this helper, so a test runs on after it fails.
    if (due) game.server().patchState(R"({"attendance":{"last_day":0}})");
    game.press("btn_attendance");
    ASSERT_THAT(game.popups(), ElementsAre("AttendancePopup"));
}

TEST(Calendar, StampsTodayThenShowsTheRewardAndTheNotices) {
    Game game;
    game.enter();
    GameData::notice_chk = false;
    const int gold = GameData::player.gold;
    openCalendar(game, true);
    game.look("calendar_due");
    game.frames(14);
    // The reference points into the open popup, so it may be used only until the tap that closes
    // it.
    const Clip& stamp = PopupControl::popups().back()->clip("mc_stamp_ani");
    EXPECT_TRUE(stamp.visible);
    EXPECT_EQ(Point(stamp.x, stamp.y), Point(360, 498)) << "day 8";
    game.look("calendar_stamping");
    // The stamp is still on its way, so this touch must do nothing. After 9 more frames it is
    // hidden, and the same touch then closes the calendar and brings the reward of 5,000 gold.
    game.tap(MIDDLE);
    EXPECT_EQ(game.popups().size(), 1U) << "touches wait for the stamp";
    game.frames(9);
    EXPECT_FALSE(stamp.visible);
    game.look("calendar_stamped");
    game.tap(MIDDLE);
    game.expect("\"+5,000\"");
    EXPECT_EQ(GameData::player.gold, gold + 5000);
    game.expect("WebView");
}

TEST(Calendar, ClosesInSilenceWithoutARewardOrByTheBackKey) {
    Game game;
    game.enter();
    // Notices are left pending on purpose: the calendar would open them after a reward, so their
    // absence below comes from the way it was closed.
    GameData::notice_chk = false;
    for (const bool on_the_words : {false, true}) {
        openCalendar(game, false);
        if (on_the_words) {
            game.tap("\"Tap to close\"");
        } else {
            game.tap(MIDDLE);
        }
        EXPECT_THAT(game.popups(), IsEmpty()) << on_the_words;
    }
    openCalendar(game, true);
    game.frames(14);
    EXPECT_TRUE(game.sees("mc_stamp_ani")) << "with the icons cached";
    game.back();
    // Checks every 10 frames for 120 frames, since a reward or notice might come late and be gone
    // again by the end.
    for (int frame = 0; frame < 120; frame += 10) {
        game.frames(10);
        EXPECT_FALSE(game.sees("RewardToast") || game.sees("WebView") || game.sees("AttendancePopup"));
    }
}

TEST(Calendar, DoesWithoutAPictureThatNeverComes) {
    Game game;
    game.enter();
    // The answer is text that cannot be decoded as an image. The calendar holds its cells back at
    // first, then has to show them without this icon.
    game.answer("resource/equip_icon/29.png", "no picture");
    openCalendar(game, false);
    EXPECT_FALSE(game.sees("\"x2,000\""));
    game.expect("\"x2,000\"", 4);
    game.tap(MIDDLE);
    EXPECT_THAT(game.popups(), IsEmpty());
}

TEST(GiftRows, NumberTheirIconsEachInItsOwnWay) {
    Game game;
    game.enter();
    const struct {
        const char* token;
        int cell_frame, row_frame;
        const char *cell_amount, *row_name;
    } cases[] = {{"g0*1500", 2, 2, "x1,500", "골드"},
                 {"C3*2", 11, 14, "x2", "4등급 판도라큐브"},
                 {"c125*3", 58, 6, "x3", "황금열쇠"},
                 {"c7*1", 6, 6, "x1", "황금열쇠"},
                 {"T0*4", 1, 1, "x4", ""}};
    // One cell and one row serve all cases, so each setData must overwrite what the last one left.
    // The final token shows it: its name has to become empty again after 황금열쇠.
    const auto cell = std::make_shared<AttendanceListItem>();
    const auto row = std::make_shared<EventRewardListItem>();
    const auto milestone = std::make_shared<EventRewardBase>();
    Attendance day;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.token);
        // The same token goes to both views, which number icons differently: c125*3 is frame 58 in
        // the cell but 6 in the row, while c7*1 is 6 in both. The part after the star becomes the
        // amount, so 1500 reads x1,500.
        day.reward = milestone->reward = each.token;
        cell->setData(day, false);
        row->setData(milestone);
        EXPECT_EQ(cell->clip("mc_resource").currentFrame(), each.cell_frame);
        EXPECT_EQ(cell->text("text_desc").text(), each.cell_amount);
        EXPECT_EQ(milestone->reward_array.kind, each.row_frame);
        EXPECT_EQ(row->text("text_name").text(), each.row_name);
    }
    milestone->reward = "h1_12-3*1";
    milestone->etc = "Ajax";
    // Only state 1 can be claimed. States 0 and 2 both disable the button, and the label tells
    // them apart: 2 says that the reward has been received.
    for (const int state : {0, 1, 2}) {
        milestone->is_get = state;
        row->setData(milestone);
        EXPECT_EQ(row->button("btn_get").enabled, state == 1);
        EXPECT_EQ(row->text("text_btn").text(), state == 2 ? "획득 완료" : "보상 받기");
    }
    EXPECT_EQ(row->text("text_name").text(), "3등급 Ajax");
    // The 12 and the 3 after it come from the token, the name from etc.
    EXPECT_EQ(milestone->reward_array, (RewardEntry{3, 12, 3, "Ajax"}));
}

TEST(Referral, NamesAReferrerOnceAndClaimsAMilestone) {
    Game game({.lang = "ko", .provider = "afreeca"});
    game.enter();
    game.press("btn_option");
    game.press("btn_recom");
    EXPECT_EQ(game.textOf("text_recom"), "7/30");
    game.look("referral");

    game.press("RecomPopup/btn_recom");
    EXPECT_EQ(game.dismiss(), "추천인 아이디를 입력해 주세요.");
    // The leading space is cut from the request but stays in the field, which shows that trimming
    // works on a copy.
    game.fill("mc_req/text_name", " Solo");
    game.press("RecomPopup/btn_recom");
    EXPECT_EQ(game.sent("player/doRecom").param("name"), "Solo");
    game.back();
    EXPECT_EQ(game.textOf("mc_req/text_name"), " Solo") << "a refusal keeps what was typed";
    game.fill("mc_req/text_name", "n");
    game.press("RecomPopup/btn_recom");
    EXPECT_EQ(game.dismiss(), "추천인 보상으로 룬 20개를\n지급 받았습니다.");
    EXPECT_EQ(game.textOf("mc_req/text_desc"), "이미 추천을 완료하였습니다.");
    // A referrer can be named once, so after the accepted name the button can no longer be tapped
    // and the attempt throws.
    EXPECT_ANY_THROW(game.tap("RecomPopup/btn_recom"));

    game.press("row2/btn_get");
    EXPECT_EQ(game.sent("player/doRecomReward").param("name"), "recom_3");
    game.expect("\"sent to the Mailbox\"");
    EXPECT_EQ(game.textOf("row2/text_btn"), "획득 완료");
    game.frames(12);
    game.look("referral_claimed");
}

TEST(Chocolate, TheLoginGiftIsAnnouncedAfterTheRestUnlessTheFirstNoticeIsDismissed) {
    Game game;
    game.enter();
    const int gift = Value::getInt("ValueChocolateLogin");
    const auto give = [&] {
        GameData::player.chocolate_state = 1;
        // The balance rises by 30 and the login gift in one update. The notices split it again:
        // the first names the 30, and the gift has its own after btn_ok.
        const int total = GameData::player.chocolate + 30 + gift;
        game.run([&] {
            GameData::updatePlayer(Xml::parse(cat("<a><player><chocolate>", total, "</chocolate></player></a>")));
        });
        EXPECT_EQ(game.textOf("text_message"), "초콜릿 30개가 지급되었습니다.");
    };
    give();
    game.look("chocolate");
    game.press("btn_ok");
    EXPECT_EQ(game.textOf("text_message"), cat("초콜릿 ", gift, "개가 지급되었습니다."));
    game.press("btn_ok");
    // The second round leaves the first notice by the back key, which must drop the gift's notice
    // as well.
    give();
    game.back();
    EXPECT_THAT(game.popups(), IsEmpty());
}

}  // namespace
}  // namespace gorvane
