/*
 * Plays battles from hand-made answers and from the map, counting frames to pin down when each
 * step of the playback happens, and then walks through the result views. battleOf and step build
 * the answer, startBattle hands it to BattleLogic and stops one frame short of the first log
 * entry, and openMap and fightThrough drive the screens by their buttons. BattleLogic, TempData
 * and GameData hold static state shared with the pages, so a test sets it before it loads the page
 * that reads it.
 */
#include "game/control/EffectControl.h"
#include "game/control/PageControl.h"
#include "game/control/ToastControl.h"
#include "game/data/GameData.h"
#include "game/data/Hero.h"
#include "game/data/Player.h"
#include "game/data/TempData.h"
#include "game/display/page/add/ResultPage.h"
#include "game/display/toast/ReportToast.h"
#include "game/logic/BattleLogic.h"
#include "platform/audio/Audio.h"
#include "platform/clips/Gauge.h"
#include "support/Drawn.h"
#include "support/Game.h"

namespace gorvane {
namespace {

using testing::ElementsAre;

/// The panel of the gods, then the start clip.
constexpr int OPENING_FRAMES = 50 + 22;

/// Slots 1 and 2 of side 1 (the second without a hero) against slot 1 of side 2, with 1000 troops each.
Xml battleOf(const std::string& log, const std::string& extra = "") {
    // Both leading armies use the same hero. The amounts in battle_main are the totals of each
    // side, 2000 and 1000, and match the armies below.
    const std::string hero = "<hero><model_id>1</model_id><skill1_name>Smite</skill1_name></hero>";
    const auto army = [](int side, int idx, int god, const std::string& rest) {
        return cat("<object><side>", side, "</side><idx>", idx, "</idx><god>", god, "</god><amount>1000</amount>", rest,
                   "</object>");
    };
    return Xml::parse(cat("<a><battle_result>Win</battle_result>",
                          "<battle_main><side>1</side><name>We</name><amount>2000</amount></battle_main>",
                          "<battle_main><side>2</side><name>They</name><amount>1000</amount></battle_main><start_list>",
                          army(1, 1, 3, hero), army(1, 2, 1, ""), army(2, 1, 1, hero), "</start_list><log_list>", log,
                          "</log_list>", extra, "</a>"));
}

// Builds one log entry whose source is army 1 of side 1. A delay of -1 leaves the wait to the kind
// of entry; zero or more sets the number of frames.
std::string step(const char* type, const char* name = "", int value = 0, int delay = -1, int t_idx = 1,
                 int t_side = 2) {
    return cat("<log type='", type, "' name='", name, "' value='", value, "' delay='", delay,
               "' s_side='1' s_idx='1' t_side='", t_side, "' t_idx='", t_idx, "'/>");
}

// Stops one frame before the opening ends, so the next frame a caller plays is the one on which
// the log starts.
void startBattle(Game& game, const Xml& answer) {
    Loop::runEvent([&] { BattleLogic::battleLoaded(answer); });
    game.frames(OPENING_FRAMES - 1);
}

void openMap(Game& game) {
    game.enter();
    game.run([] { PageControl::load("battle_main"); });
    game.press("btn_rank");
    game.frames(22);
}

// Expects the versus page to be opening. A support popup may come between the button and the
// battle, so it waits for whichever shows first and confirms the popup if there is one.
void fightThrough(Game& game, const char* button) {
    game.frames(19);
    game.press(button);
    game.runUntil([&] { return game.sees("BattlePage") || game.sees("SupportPopup"); }, "the fight");
    if (game.sees("SupportPopup")) game.press("SupportPopup/btn_ok");
    game.expect("ResultPage", 120);
    game.frames(6);
}

// The frames of a case are the sum of its entries' waits, for instance 4 for forward, 3 for white
// and 11 for backward. The battle page must still be up after that many and the result page one
// frame later, so a wait that is one frame off fails either way.
TEST(BattlePlayback, EachEntryWaitsSoundsAndCountsAsItsKindDoes) {
    struct Case {
        std::string log;
        int frames;
        std::vector<std::string> sounds;
        int power2;
    };
    std::string unbroken_run;
    // Entries of an unknown kind take no time, so all 20,000 are passed within a single frame.
    // Handling each by a nested call would go that many levels deep.
    for (int i = 0; i < 20000; ++i) unbroken_run += step("unknown");
    const Case cases[] = {
        {step("forward") + step("white", "", 300) + step("backward"), 4 + 3 + 11, {"Hit"}, 700},
        {step("skill") + step("damage", "3", 5000) + step("dead"), 18 + 3 + 12, {"Skill", "SkillHit", "Dead"}, 0},
        {step("poison", "", 100) + step("heal", "6", 500) + step("side_heal"), 11 + 4 + 4, {"SkillHit", "Heal"}, 1000},
        {step("buff", "atk_inc", 1, 0) + step("buff", "def_dec", 1, 7) + step("state", "stun_in"),
         7 + 12,
         {"Buff", "Buff", "Buff"},
         1000},
        {step("aid") + step("effect", "1", 0, 50) + step("heal", "6", 9, 50, 0), 20, {}, 1000},
        {step("white", "", 300, -1, 4) + step("dead", "", 0, -1, 1, 9), 3 + 12, {}, 1000},
        {unbroken_run + step("forward"), 4, {}, 1000}};

    Game game;
    game.enter();
    for (const Case& c : cases) {
        // Cut short because the longest log has 20,000 entries.
        SCOPED_TRACE(c.log.substr(0, 200));
        startBattle(game, battleOf(c.log));
        // The list of played sounds keeps growing from case to case, so only what is added from
        // here on belongs to this log. Taking the size after startBattle also keeps out the sounds
        // of the opening.
        const std::size_t heard_before = Audio::played().size();
        game.frames(c.frames);
        EXPECT_EQ(game.pages().back(), "BattlePage");
        EXPECT_EQ(BattleLogic::power2, c.power2);
        std::vector<std::string> sounds;
        for (std::size_t i = heard_before; i < Audio::played().size(); ++i)
            sounds.push_back(split(Audio::played()[i], '.').back());
        EXPECT_EQ(sounds, c.sounds);
        game.frames(1);
        EXPECT_EQ(game.pages().back(), "ResultPage");
        game.frames(6);
        // Leaves the result page so that the next case does not start on top of it.
        game.press("victory/btn");
    }
}

TEST(BattlePlayback, ShowsAdvantageNumbersBonusesAndAilments) {
    Game game;
    game.enter();
    Loop::runEvent([] {
        // Entries with a delay of 0 all take effect in the same frame; the last one waits 30
        // frames, which keeps the battle open for the checks below.
        BattleLogic::battleLoaded(battleOf(step("buff", "atk_inc", 199, 0) + step("buff", "def_dec", 25, 0) +
                                           step("state", "silent_in", 0, 0) + step("white", "", 4321, 0, 2, 1) +
                                           step("white", "", 601, 30, 1, 1)));
    });
    // Still within the first 50 frames, while the panel of the gods is up.
    game.frames(30);
    EXPECT_TRUE(game.sees("arrow11")) << "Hades beats Zeus";
    EXPECT_FALSE(game.sees("arrow21") || game.sees("arrow12") || game.sees("god22"));
    game.back();
    // Counts on from the 30 frames already played and ends 2 frames into the log.
    game.frames(OPENING_FRAMES - 30 + 2);
    // The values are ten-thousandths: 199 is 1.99% and reads 2.0, and 25 is 0.25% and reads 0.2.
    EXPECT_EQ(game.textOf("port21/text_atk"), " +2.0%");
    EXPECT_EQ(game.textOf("port21/text_def"), " -0.2%");
    EXPECT_TRUE(game.sees("port21/state_slient") && game.sees("\"Silence\"") && game.sees("\"4321\""));
    EXPECT_EQ(game.textOf("port12/text_amount"), "0");
    // The number shown is the full 4321, but army 2 can lose only its 1000 troops: 2000 - 1000 -
    // 601 = 399.
    EXPECT_EQ(game.textOf("power1"), "399");
    EXPECT_TRUE(game.sees("red"));
    EXPECT_THAT(game.popups(), testing::IsEmpty());
    game.look("battle_ailments");
}

TEST(BattlePlayback, AnArmysBonusesStayOverItsHeroAsItLungesAndAfterItsSkill) {
    // Sights are listed in drawing order, so the one found later lies on top.
    const auto drawnAbove = [](std::string_view upper, std::string_view lower) {
        const std::vector<Sight> stage = Sight::all();
        const auto at = [&](std::string_view wanted) {
            return std::ranges::find_if(stage, [&](const Sight& sight) { return sight.matches(wanted); });
        };
        return at(lower) != stage.end() && at(lower) < at(upper);
    };
    Game game;
    game.enter();
    startBattle(game, battleOf(step("forward") + step("skill") + step("forward", "", 0, 30)));
    // Forward takes 4 frames and the skill 18, while the second forward is given 30. The three
    // checks come 3, 17 and 27 frames after the start, which puts them in the first lunge, the
    // skill and the second lunge.
    game.frames(3);
    EXPECT_TRUE(drawnAbove("port11/text_atk", "port11/hero1")) << "lunging";
    game.frames(4 + 10);
    EXPECT_TRUE(drawnAbove("port11/hero1", "port11/text_atk")) << "showing its skill";
    game.frames(8 + 2);
    EXPECT_TRUE(drawnAbove("port11/text_atk", "port11/hero1")) << "lunging again";
}

TEST(BattleScreens, ARivalIsFoughtFromTheHubAndTheResultLeadsBackToTheMap) {
    Game game;
    openMap(game);
    game.look("battle_map");
    // Copied as a number before the fight, because the player's data changes with it.
    const int bp = GameData::player.bp;
    game.press("targets/item4");
    game.frames(19);
    game.look("battle_versus");
    EXPECT_TRUE(game.sees("mc_question"));
    fightThrough(game, "mc_btn_battle");
    game.look("battle_result");
    EXPECT_EQ(game.countSent("battle/doBattle"), 1);
    game.press("ResultPage/btn");
    EXPECT_LT(GameData::player.bp, bp);
    EXPECT_THAT(game.pages(), ElementsAre("BattleListPageMap", "FramePage"));
    game.back();
    game.settle();
    game.look("battle_hub");
    game.press("btn_raid");
    EXPECT_EQ(game.textOf("text_message"), "Update Coming.");
}

TEST(BattleScreens, AnNpcIsFoughtOnceHoweverOftenItsButtonIsTapped) {
    Game game;
    openMap(game);
    game.press("targets/item1");
    game.frames(19);
    // The second tap follows with no wait in between, so the first has to lock the button by
    // itself.
    game.tap("mc_btn_battle");
    game.tap("mc_btn_battle");
    game.expect("BattlePage");
    game.frames(30);
    game.look("battle_gods");
    game.expect("SkillEffect");
    game.frames(8);
    game.look("battle_skill");
    game.expect("NumberEffect");
    game.frames(3);
    game.look("battle_hit");
    // Counted only after the battle has played for a while, so a late second request would show up
    // too.
    EXPECT_EQ(game.countSent("battle/doNpcBattle"), 1);
}

TEST(BattleScreens, CounterAttackAndRevengeGoToTheirOwnPages) {
    Game game;
    openMap(game);
    game.press("btn_move_revenge");
    // The second round relies on the first result leading back to the revenge map, since the map
    // is opened just once.
    for (const auto& [label, button, page] : {std::tuple{"\"Counter\"", "mc_btn_counter", "battle/doCounter"},
                                              std::tuple{"\"Revenge\"", "mc_btn_revenge", "battle/doRevenge"}}) {
        game.frames(50);
        game.look("battle_map_revenge");
        const Rect mark = game.find(label).front().rect;
        // The label only marks the rival; the tap goes 90 pixels below the centre of its text.
        game.tap(Point{mark.center().x, mark.center().y + 90});
        fightThrough(game, button);
        EXPECT_EQ(game.countSent(page), 1);
        game.press("ResultPage/btn");
    }
}

TEST(BattleScreens, SettlingIsReleasedByARefusalAndStampedOnSuccess) {
    Game game;
    openMap(game);
    // The refusal meets the first request only. Tapping again after the popup must send a second
    // one, and a tap on the settled place must send none, which makes two requests in all.
    game.server().refuse("town/doSettle", "not_enough_ap");
    game.press("targets/item2");
    game.press("SimplePopup/btn_ok");
    game.press("targets/item2");
    game.expect("item2/mc_complete");
    game.frames(120);
    game.press("targets/item2");
    EXPECT_EQ(game.countSent("town/doSettle"), 2);
    game.look("battle_map_settled");
}

TEST(BattleResult, EveryViewShowsAndLeadsOn) {
    Game game;
    game.enter();
    // A log of one harmless entry and a level-up without rewards, so the amounts on the victory
    // view must read +0 rather than stay blank.
    startBattle(game, battleOf(step("forward"), "<levelup><level>31</level></levelup>"));
    game.expect("victory");
    game.frames(6);
    EXPECT_EQ(game.textOf("reward3/text_amount"), "+0");
    EXPECT_EQ(game.textOf("text_point"), "+0");
    // Needs at least five heroes in the player's list.
    BattleLogic::reward_hero_list.assign(GameData::hero_list.begin(), GameData::hero_list.begin() + 5);
    TempData::view_hero_exp = true;

    for (const char* view : {"defeat", "tartaros_victory", "tartaros_defeat", "arena_victory", "arena_defeat",
                             "guildwar_victory", "guildwar_defeat", "raid_victory", "raid_defeat", "hero_exp",
                             "levelup", "chest", "resurrection", "tartaros_victory_rank"}) {
        // The page chooses its view from this value, so it has to be set before the load.
        TempData::result_state = view;
        game.run([] { PageControl::load("result"); });
        // The level-up effect is expected on this view alone and is caught after 41 frames.
        // Wrapping the name in a string compares the text, not the address of the literal.
        game.frames(view == std::string("tartaros_victory") ? 24 + 5 + 12 : 60);
        EXPECT_EQ(game.sees("LevelUpEffect/text_level"), view == std::string("tartaros_victory"));
        EXPECT_TRUE(game.sees(view));
        game.look(cat("result_", view));
    }

    // Leaving the result has to clear all three modes, so all are set first, whatever the views
    // above did to them.
    TempData::in_arena = TempData::in_tartaros = TempData::in_guild_war = true;
    game.run([] { PageControl::unloadByKey("result"); });
    EXPECT_FALSE(TempData::in_arena || TempData::in_tartaros || TempData::in_guild_war);
}

TEST(BattleResult, AHerosLevelUpStandsClearOfItsGodsBadgeAndWithinItsPortrait) {
    Game game;
    game.enter();
    BattleLogic::reward_hero_list.clear();
    for (int n = 0; n < 4; ++n) {
        // The page needs each hero as it was before the battle. Lowering a clone by a level and
        // 1000 experience makes the hero in GameData look levelled up without changing it.
        const auto before = std::make_shared<Hero>();
        before->setDataClone(*GameData::hero_list.at(n));
        before->setDataModel();
        before->level -= 1;
        before->exp -= 1000;
        BattleLogic::reward_hero_list.push_back(before);
    }
    TempData::view_hero_exp = true;
    TempData::result_state = "hero_exp";
    game.run([] { PageControl::load("result"); });
    game.frames(24 * 5);
    game.look("result_hero_level_up");

    for (int n = 1; n <= 4; ++n) {
        const std::string row = cat("mc_hero", n);
        const Rect portrait = game.find(row + "/hero").at(0).object->boundsOnStage();
        // The badge is taken as the top left corner, a quarter of the portrait's width and height.
        const Rect badge{portrait.x, portrait.y, portrait.w / 4, portrait.h / 4};
        const Sight label = game.find(row + "/mc_level_up").at(0);
        const auto& text = dynamic_cast<const Container&>(*label.object).children().at(0);
        // Measures what is actually drawn rather than the box of the text field, which may be
        // larger than its letters.
        for (const Rect& letters : drawnOnStage(*text)) {
            EXPECT_TRUE(letters.intersected(badge).empty()) << row;
            EXPECT_TRUE(game.find(row).at(0).rect.contains(letters)) << row;
            EXPECT_GE(letters.x, portrait.x) << row << ": wider than the portrait";
            EXPECT_LE(letters.right(), portrait.right()) << row << ": wider than the portrait";
        }
    }
}

TEST(BattleScreens, ProtectionAndTheDefenceReportAreTold) {
    Game game;
    game.enter();
    game.run([] {
        GameData::player.setData(Xml::parse("<player><on_battle_remain>3725</on_battle_remain></player>"));
        PageControl::load("battle_map");
    });
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds.
    EXPECT_EQ(game.textOf("ProtectConfirmPopup/text_remain"), "남은 보호모드 시간 (01:02:05)");
    game.look("battle_protection");
    game.back();
    game.run([] {
        const auto toast = std::make_shared<ReportToast>();
        toast->setData(5, 2, 12, 3400, 0);
        ToastControl::addToast(toast);
    });
    game.frames(12);
    // The report names the attacks repelled, so 5 attacks with 2 lost read as 3 of 5, and the 3400
    // appears as a loss with a separator.
    EXPECT_TRUE(game.sees("\"적의 공격 5회 중 3회 방어 성공 !\"") && game.sees("\"- 3,400\""));
    game.look("battle_report");
}

}  // namespace
}  // namespace gorvane
