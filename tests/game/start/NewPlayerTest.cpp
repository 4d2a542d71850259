/*
 * Follows a new account from the intro movie through the name and the choice of a god to the
 * opening battle and the town. The tests run once in English and once in Korean, where the title
 * has to be passed first. They move by counted frames, because the movies, the choice of a god and
 * the narration accept or ignore a tap depending on how far they have played. The page on
 * LEVEL_POP changes along the way, so the fixture looks it up again at each use.
 */
#include "game/control/LoadingControl.h"
#include "game/control/PageControl.h"
#include "game/data/GameData.h"
#include "game/data/Player.h"
#include "game/logic/BattleLogic.h"
#include "platform/text/InputField.h"
#include "support/Game.h"

namespace gorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// For taps that only have to land on the screen, such as those that skip a chapter.
constexpr Point ANYWHERE{360, 500};

/// A new player's run, from the first frame of the intro; the parameter is the locale.
class NewPlayer : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (!english()) game.passKoreanTitle();
        game.expect("IntroPage");
    }

    static bool english() { return GetParam() == "en"; }
    /// As long as a name may be.
    static std::string longest() { return english() ? "Leonidas" : "아킬레우스짱"; }
    // Dereferences without a check, so a page has to be open on that level.
    static Page& page() { return *PageControl::pageAt(PageControl::LEVEL_POP); }

    /// Skips from the middle of each chapter to the next, then lets the last one play out.
    void skipThroughMovie(const std::string& name, const std::vector<int>& chapters) {
        // For the intro, 50 frames and a tap lead to frame 85, the next round to 164 and the last
        // to 242. After 30 more frames the tap changes nothing and the movie stays at 272, since
        // no chapter is left to skip to.
        const Clip& movie = page().clip("movie");
        for (const int chapter : chapters) {
            game.frames(50);
            game.look(cat(name, "_before_", chapter));
            game.tap(ANYWHERE);
            EXPECT_EQ(movie.currentFrame(), chapter);
        }
        game.frames(30);
        game.tap(ANYWHERE);
        EXPECT_EQ(movie.currentFrame(), chapters.back() + 30);
        game.look(name + "_last");
        game.runUntil([&] { return !movie.visible; }, "the end of the movie");
    }

    /// The dialog's text.
    std::string submit(const std::string& name) {
        // setText puts the name in directly and not key by key, so that a name longer than typing
        // allows still reaches the check behind btn_input.
        game.tap("text_input");
        page().input("text_input").setText(name);
        game.tap("btn_input");
        return game.textOf("text_message");
    }

    // GoogleTest sets the parameter before it builds the fixture, so GetParam can be used in this
    // initializer.
    Game game{{.account = "new", .lang = GetParam()}};
};

INSTANTIATE_TEST_SUITE_P(Start, NewPlayer, testing::Values("en", "ko"));

TEST_P(NewPlayer, NeedsANameThatTheDeviceAndTheServerAccept) {
    // The name field cannot be used while the movie plays, and tapping what cannot be tapped
    // throws.
    EXPECT_THROW(game.tap("btn_input"), std::runtime_error);
    skipThroughMovie("intro", {85, 164, 242});
    game.look("name_entry");

    const std::string longest = NewPlayer::longest();
    // Spaces alone count as no name. The third name is also over the limit, but the complaint is
    // about its words, so that rule comes before the length. Leonidas has 8 letters and the Korean
    // name 6 syllables, so one more x goes over the limit in either language.
    const std::pair<std::string, std::string> refusals[] = {{"   ", "enter a name"},
                                                            {"aGMb", "cannot be used"},
                                                            {"bullshit too long", "cannot be used"},
                                                            {longest + "x", english() ? "at most 8" : "at most 6"}};
    for (const auto& [name, refusal] : refusals) {
        EXPECT_THAT(submit(name), HasSubstr(refusal));
        game.tap("btn_ok");
    }

    // The spaces around a name are removed before it is measured and shown, and the server later
    // receives it without them too.
    EXPECT_THAT(submit(" " + longest + " "), testing::StartsWith("[" + longest + "]"));
    game.look("name_question");
    game.press("btn_cancel");
    EXPECT_EQ(game.countSent("auth/doChkName"), 0);

    // Refuses one request. The same name, still standing in the field, is accepted when it is
    // submitted again.
    game.server().refuse("auth/doChkName", "exist_user_name");
    game.tap("btn_input");
    game.press("btn_ok");
    EXPECT_EQ(game.textOf("text_message"), "That name is already taken.");
    game.tap("btn_ok");

    game.tap("btn_input");
    game.press("btn_ok");
    EXPECT_EQ(game.sent("auth/doChkName").param("name"), longest);
    EXPECT_THAT(game.pages(), ElementsAre("GodSelectSePage"));
}

TEST_P(NewPlayer, TypesNoLongerANameThanTheRuleAllows) {
    const Clip& movie = page().clip("movie");
    game.runUntil([&] { return !movie.visible; }, "the end of the movie");
    game.tap("text_input");
    game.type(longest());
    // The field is full by now, so this x must be dropped and no dialog is needed to refuse it.
    game.type("x");
    EXPECT_EQ(page().input("text_input").entered(), longest());
    game.tap("btn_input");
    EXPECT_THAT(game.textOf("text_message"), testing::StartsWith("[" + longest() + "]"));
}

TEST_P(NewPlayer, RegistersWithTheGodChosenLast) {
    // Lets the intro play to its end without a tap, as the name can be entered only after that.
    game.frames(330);
    submit("Leon");
    game.press("btn_ok");
    game.look("gods");
    EXPECT_THAT(game.textOf("text_desc"), HasSubstr(" 20% "));
    EXPECT_FALSE(game.sees("btn_select"));

    // Taps by position and not by name, so that it can also hit a button that does not react at
    // the moment, where a tap by name might throw.
    const auto tapGod = [&](const char* button) { game.tap(page().child(button).localToStage()); };
    const std::pair<const char*, const char*> choices[] = {{"btn_zeus", "Zeus strike those of Poseidon 20%"},
                                                           {"btn_hades", "Hades strike those of Zeus 20%"},
                                                           {"btn_poseidon", "Poseidon strike those of Hades 20%"}};
    for (const auto& [button, relation] : choices) {
        tapGod(button);
        game.frames(63);
        // The other gods are tapped 63 frames into the change, and the chosen one again after 25
        // more. Neither may alter the choice, so the text still has to describe the first tap.
        for (const auto& other : choices) tapGod(other.first);
        game.frames(25);
        tapGod(button);
        EXPECT_THAT(game.textOf("text_desc"), HasSubstr(relation));
        EXPECT_EQ(page().child("mc_select").alpha, 1);
        game.look(button);
    }

    game.server().refuse("auth/doRegister", "invalid_access");
    game.press("btn_select");
    game.tap("btn_ok");
    game.press("btn_select");
    // Poseidon is the last entry of the choices and is sent as 2, also after the first attempt was
    // refused.
    EXPECT_EQ(game.sent("auth/doRegister").param("god_type"), "2");
    EXPECT_EQ(GameData::player.name, "Leon");
    EXPECT_THAT(game.pages(), ElementsAre("GameStartPage"));
}

TEST_P(NewPlayer, WatchesTheOpeningBattleAndReachesTheTown) {
    game.frames(330);
    submit("Leon");
    game.press("btn_ok");
    game.tap("btn_hades");
    game.frames(88);
    game.press("btn_select");

    skipThroughMovie("opening", {68, 135, 202});
    // The narration ignores a tap after 71 frames and accepts one a frame later, so both sides of
    // the limit are tested.
    game.frames(71);
    game.tap(ANYWHERE);
    EXPECT_THAT(game.pages(), ElementsAre("GameStartPage"));
    game.frames(1);
    game.look("narration");
    game.tap(ANYWHERE);
    EXPECT_THAT(game.pages(), ElementsAre("BattlePage"));
    EXPECT_EQ(BattleLogic::name1, english() ? "Olympus" : "올림포스");
    EXPECT_EQ(BattleLogic::log_list.size(), 119U);

    for (int i = 1; i <= 4; ++i) {
        // Neither a tap nor back may interrupt the battle or open a popup, in any of the four
        // looks taken over 500 frames.
        game.frames(125);
        game.tap(ANYWHERE);
        game.back();
        game.look(cat("opening_battle_", i));
        EXPECT_THAT(game.popups(), testing::IsEmpty());
    }
    game.expect("FramePage", 20);
    // The battle is scripted to be won: the first side has power left and the second has none.
    EXPECT_GT(BattleLogic::power1, 0);
    EXPECT_EQ(BattleLogic::power2, 0);
    game.settle();
    EXPECT_FALSE(LoadingControl::isLoading());
}

}  // namespace
}  // namespace gorvane
