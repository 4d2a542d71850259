#include "game/control/PageControl.h"
#include "game/control/ToastControl.h"
#include "game/data/GameData.h"
#include "game/data/Hero.h"
#include "game/data/TempData.h"
#include "game/data/base/BuildBase.h"
#include "game/data/base/RaidBase.h"
#include "game/data/base/ResearchBase.h"
#include "game/data/base/WarBase.h"
#include "game/display/effect/CompleteEffect.h"
#include "game/display/page/bg/TownPage.h"
#include "game/display/toast/BuildToast.h"
#include "game/logic/PlayerLogic.h"
#include "quernkit/localization/L.h"
#include "support/Game.h"

namespace gorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TownScreen : public testing::Test {
protected:
    void SetUp() override { game.enter(); }

    TownPage& town() { return *PageControl::getPage<TownPage>("town"); }
    void reenter() {
        Loop::runEvent([] { PageControl::load("town"); });
    }
    void patch(std::string_view state) {
        // This goes the long way round: the state changes on the server first, and the reload then
        // brings it to the player. A reply intercepted on the way therefore leaves the player as
        // it was.
        game.server().patchState(state);
        game.run(&PlayerLogic::reloadPlayer);
    }

    template <class Record>
    void showToast(int mode, const Record& record) {
        // The former toast must be gone before another is added, or the texts looked up by name
        // afterwards could be those of the wrong toast.
        game.runUntil([&] { return !game.sees("BuildToast"); }, "the last toast's end");
        game.run([&] {
            auto toast = std::make_shared<BuildToast>();
            toast->setData(mode, record);
            ToastControl::addToast(toast);
        });
        game.frames(14);
        game.look(cat("town-toast", mode));
    }

    Game game;
    Player& player = GameData::player;
};

TEST_F(TownScreen, BuildingsChangeTheirLookAtLevelsSevenAndFifteen) {
    // Each pair stands on one side of a boundary: 6 and 7, then 14 and 15. One level is sent for
    // all six lots, so level 7 is patched in as [7,7,7,7,7,7].
    for (const auto& [level, look] : {std::pair{0, 1}, {6, 1}, {7, 2}, {14, 2}, {15, 3}, {20, 3}}) {
        const std::vector<std::string> levels(6, toText(level));
        patch(cat(R"({"town":{"build":[)", join(levels, ","), "]}}"));
        for (const char* lot : {"mc_build", "mc_mine", "mc_storehouse", "mc_hero", "mc_research", "mc_fort"}) {
            EXPECT_EQ(town().clip(lot).currentFrame(), look) << lot << level;
            EXPECT_EQ(game.textOf(cat(lot, "/text_level")), cat("Lv.", level));
        }
        game.look(cat("town-look", look));
    }
    EXPECT_EQ(town().clip("mc_shrine").currentFrame(), 1);
    EXPECT_FALSE(game.sees("mc_shrine/text_level"));
}

TEST_F(TownScreen, MarksTellOfWorkFullMinesAndProtection) {
    player.build_id = BuildBase::CONSTRUCTION_BASE;
    player.research_id = 1;
    // 3725 seconds are one hour, two minutes and five seconds, hence 01:02:05 below. As that is
    // more than the work takes, the bar has to stop at 0 and not turn negative.
    player.research_remain.setCount(3725);
    // The stock to collect is exactly at its maximum, which is already enough for the exclamation
    // mark.
    player.tgold = player.max_tgold;
    player.on_battle_remain = 600;
    reenter();
    EXPECT_EQ(game.textOf("mark_build/text_name"), "Construction Lv.9");
    EXPECT_EQ(game.textOf("mark_build/text_remain"), "Upgrade Complete");
    EXPECT_EQ(town().child("mark_build/mask_bar").width(), 150);
    EXPECT_FALSE(game.sees("mark_build/mc_ani"));
    EXPECT_EQ(game.textOf("mark_research/text_remain"), "01:02:05");
    EXPECT_EQ(town().child("mark_research/mask_bar").width(), 0) << "more time is left than the work takes";
    EXPECT_TRUE(game.sees("mc_exclamation"));
    game.tap("btn_protect");
    EXPECT_TRUE(game.sees("mc_detail"));
    // Twenty-four frames are one second, so the clock goes from 01:02:05 to 01:02:04.
    game.frames(24);
    EXPECT_EQ(game.textOf("mark_research/text_remain"), "01:02:04");
    game.look("town-marks");

    player.build_id = 99;
    player.tgold = player.tmana = player.unread_mail = player.unread_record = 0;
    reenter();
    for (const char* gone : {"mark_build", "mc_exclamation", "mc_detail"}) EXPECT_FALSE(game.sees(gone)) << gone;
    EXPECT_EQ(town().text("text_record_count").text(), "0");
    EXPECT_FALSE(town().clip("mc_mailbox_ani").playing());
}

TEST_F(TownScreen, RaidAndWarBadgesAreRightOnEveryReturn) {
    struct Case {
        const char *now, *next;
        int hp, remain, frame;
    };
    RaidBase& raid = GameData::raid;
    // A frame of 0 stands for a hidden badge. An event to come shows from 7200 seconds on, in
    // frame 2, but not at 7201. A running one shows in frame 1 while the boss has hit points left.
    // The 7200 case comes last because the text checked after the loop is its own.
    for (const Case& each : {Case{"none", "boss", 0, 7201, 0},
                             {"boss", "boss_end", 5, 60, 1},
                             {"boss", "boss_end", 0, 60, 0},
                             {"boss_end", "reward", 5, 60, 0},
                             {"none", "boss", 0, 7200, 2}}) {
        raid.event_type = each.now;
        raid.next_type = each.next;
        raid.event_hp = each.hp;
        raid.update_remain.setCount(each.remain);
        reenter();
        EXPECT_EQ(game.sees("mc_raid_status") ? town().clip("mc_raid_status").currentFrame() : 0, each.frame);
    }
    EXPECT_EQ(game.textOf("mc_raid_status/text_remain"), "(02:00:00)");

    GameData::cur_war.id = 1;
    // OnWar is last so that the badge is on show in the picture taken below.
    for (const std::string state : {"Before", "After", "OnWar"}) {
        GameData::cur_war.state = state;
        reenter();
        EXPECT_EQ(game.sees("mc_guild_status"), state == "OnWar");
    }
    game.look("town-badges");
}

TEST_F(TownScreen, GatesRefuseAndNoGiftComesBeforeTheTutorialEnds) {
    player.tutorialed = 0;
    player.can_attendance = 1;
    // Entering the game may have asked already, so the count is taken here and must be the same
    // after the town is loaded with the tutorial unfinished.
    const int asked = game.countSent("player/doAttendance");
    reenter();
    for (const char* gated : {"btn_summon", "btn_hero", "btn_research", "mc_mail", "btn_shop"}) {
        game.press(cat("TownPage/", gated));
        EXPECT_EQ(game.dismiss(), "You haven't completed the tutorial yet!") << gated;
    }
    player.deploy1 = player.deploy2 = player.deploy3 = player.deploy4 = 0;
    game.press("btn_altar");
    EXPECT_EQ(game.dismiss(), L::g("UI_TEXT.COMST_MESSAGE.not_deploy_unit"));
    EXPECT_THAT(game.pages(), ElementsAre("TownPage", "FramePage"));
    EXPECT_EQ(game.countSent("player/doAttendance"), asked);

    player.tutorialed = 1;
    reenter();
    game.settle();
    EXPECT_THAT(game.popups(), ElementsAre("AttendancePopup"));
}

TEST_F(TownScreen, StorehouseAndHallTellTheirFigures) {
    player.gold = 1200;
    // More gold than the store holds reads as 120%, not cut at 100, and a maximum of zero gives 0%
    // in place of a division by zero.
    player.max_gold = 1000;
    player.max_mana = 0;
    game.press("btn_summon");
    EXPECT_EQ(game.textOf("StoreHousePopup/text_gold"), "1,200/1,000");
    EXPECT_EQ(game.textOf("text_gold_percent"), "120%");
    EXPECT_EQ(game.textOf("text_mana_percent"), "0%");
    game.look("town-storehouse");
    game.press("btn_close");

    game.press("TownPage/btn_hero");
    EXPECT_EQ(game.textOf("text_bonus"), "14.0% increase");
    game.look("town-hall");
    game.press("btn_close");
    EXPECT_THAT(game.popups(), IsEmpty());
}

TEST_F(TownScreen, AnIdleAnimationLastsThreeHundredFramesFromItsLatestStart) {
    const Clip& gear = town().clip("ani_gear");
    EXPECT_FALSE(gear.playing());
    // The second start, at frame 200, sets the count back: 299 frames later the gear has turned
    // for 499 in all and still plays. Two more pass the 300 and it stands.
    town().playBuildMovie();
    game.frames(200);
    town().playBuildMovie();
    game.frames(299);
    EXPECT_TRUE(gear.playing());
    EXPECT_FALSE(town().clip("ani_flag1").playing());
    game.frames(2);
    EXPECT_FALSE(gear.playing());
}

TEST_F(TownScreen, TheToastHasSixModes) {
    const BuildBase& fortress = *GameData::getBuild(BuildBase::FORTRESS);
    showToast(BuildToast::NEW_UPGRADE, fortress);
    EXPECT_EQ(game.textOf("text_desc1"), cat("Fortress Lv.", fortress.next_req));

    // The toast shows the gain, not the new effect: 0.125 less 0.1 is 0.025, written as 2.5%.
    TempData::build_cur_effect = 0.1;
    TempData::build_cur_next_effect = 0.125;
    showToast(BuildToast::BUILD_LEVEL_UP, fortress);
    EXPECT_EQ(game.textOf("text_desc1"), "Fortress Lv.4");
    EXPECT_EQ(game.textOf("text_desc2"), "DEF +2.5%");

    TempData::research_cur_id = 1;
    showToast(BuildToast::RESEARCH_LEVEL_UP, *GameData::getResearch(1));
    // Showing the research toast clears the id it was raised for.
    EXPECT_EQ(TempData::research_cur_id, 0);
    showToast(BuildToast::NEW_RESEARCH, *GameData::getResearch(1));

    showToast(BuildToast::HERO_DEPLOYED, *player.getDeployHero(3));
    EXPECT_EQ(game.textOf("text_desc1"), L::g("UI_TEXT.FORTRESS.UNIT_SELECTED", 3));
    showToast(BuildToast::SUPPORT_CHOSEN, *player.getDeployHero(1));
    EXPECT_EQ(game.textOf("text_desc1"), L::g("UI_TEXT.FORTRESS.SUPPORT_SELECTED"));
}

TEST_F(TownScreen, TheBannersLettersRunFourFramesApartAndTheLastTwoTogether) {
    const auto banner = std::make_shared<CompleteEffect>();
    banner->playerLetter();
    std::vector<int> frames;
    for (int n = 1; n <= 10; ++n) frames.push_back(banner->clip(cat("letter", n)).currentFrame());
    // Letter n starts at 130 - 4(n - 1), which gives 98 for the ninth. The tenth would be 94 by
    // that rule but shares the ninth's 98, so both run together.
    EXPECT_THAT(frames, ElementsAre(130, 126, 122, 118, 114, 110, 106, 102, 98, 98));
    EXPECT_EQ(banner->clip("letter10/letter").currentFrame(), 9);

    town().addChild(banner);
    banner->moveTo(360, 560);
    game.frames(16);
    game.look("town-banner");
}

TEST_F(TownScreen, TheEventPageLeadsToTheNoticePageEveryTime) {
    game.press("btn_event_normal");
    // The first close leads on to a second page in the same view, so the view has to be closed
    // twice.
    game.press("WebView/btn_close");
    EXPECT_TRUE(game.sees("WebView"));
    game.press("WebView/btn_close");
    game.run(&PlayerLogic::notice_view);
    EXPECT_FALSE(game.sees("WebView")) << "the event page has been seen in this run";
}

TEST_F(TownScreen, AFailedReloadOfThePlayerShowsNothing) {
    // The reply is dropped before patch() runs, since patch() reloads at once. The server then
    // holds 5 gold while the player keeps 900,000, and no popup tells of it.
    game.server().intercept("player/Data", [](standin::Reply& reply) { reply.drop = true; });
    patch(R"({"player":{"gold":5}})");
    game.frames(24);
    EXPECT_THAT(game.popups(), IsEmpty());
    EXPECT_EQ(player.gold, 900000);
}

TEST(KoreanTown, IsReachedThroughItsOwnTitle) {
    // The fixture's game starts with the default settings, so this test makes its own with the
    // language set.
    Game game({.lang = "ko"});
    game.enter();
    EXPECT_THAT(game.pages(), ElementsAre("TownPage", "FramePage"));
    EXPECT_THAT(game.popups(), IsEmpty());
    game.look("town-ko");
}

}  // namespace
}  // namespace gorvane
