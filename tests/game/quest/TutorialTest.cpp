/*
 * Plays the tutorial as a new player who does only what the screen asks for. Newcomer signs up and
 * then repeats act(), which waits, deals with notices, dialogue and results, and otherwise taps
 * the pointer's tip. Before such a tap, follow() checks that the arrow hides no readable text and
 * that it lies on the control listed in TARGETS for the current step and screen. The functions
 * above the class measure the arrow over all frames of its motion, because a single frame could
 * miss an overlap.
 */
#include <array>
#include <set>

#include "drive/Sight.h"
#include "game/GameMain.h"
#include "game/control/PageControl.h"
#include "game/data/GameData.h"
#include "game/data/model/Quest.h"
#include "game/logic/QuestLogic.h"
#include "game/logic/TutorialLogic.h"
#include "game/logic/TutorialTable.h"
#include "platform/text/TextField.h"
#include "support/Drawn.h"
#include "support/Game.h"

namespace gorvane {
namespace {

constexpr Point ANYWHERE{360, 640};

// The pointer is the first child of the tutorial layer. The cast to a reference throws if that
// child is not a Clip.
Clip& thePointer() {
    return dynamic_cast<Clip&>(*GameMain::m->tutorial->children().front());
}

/// The texts that the player can see, and the pointer's arrow hides at some moment of its motion.
std::vector<std::string> textsUnderThePointer() {
    // Measured once, before the texts are walked, as it is the same for all of them.
    const std::vector<Rect> arrow = drawnThroughItsTimeline(thePointer());

    std::vector<std::string> hidden;
    for (const Sight& sight : Sight::all()) {
        // A text that lies under a dialog's cover does not reach the finger, nor the eye.
        if (sight.text.empty() || !sight.reach()) continue;
        // A text field can be larger than its words, so its drawn letters are compared and not its
        // box. Other objects count with their whole rectangle.
        const bool field = dynamic_cast<const TextField*>(sight.object) != nullptr;
        for (const Rect& letters : field ? drawnOnStage(*sight.object) : std::vector{sight.rect}) {
            // Only the part within the sight's own rectangle counts, so letters cut off there
            // cannot be reported as hidden.
            const Rect seen = letters.intersected(sight.rect);
            if (std::ranges::any_of(arrow, [&](const Rect& part) { return !part.intersected(seen).empty(); })) {
                hidden.push_back(sight.text);
            }
        }
    }
    return hidden;
}

/// The point of the arrow, nearest the spot that it shows, at every frame of its motion; and the spot itself.
std::vector<Point> pointsOfTheArrow(Point spot) {
    Clip& arrow = thePointer();
    std::vector<Point> points{spot};
    // Remembered because the loop below steps the live clip through its frames. Playing goes on
    // from here afterwards, so the measurement does not disturb the game.
    const int frame = arrow.currentFrame();
    for (int at = 1; at <= arrow.totalFrames(); ++at) {
        arrow.gotoAndStop(at);
        Rect drawn;
        // Joins the parts of one frame into a single bounding box. The first part replaces the
        // empty rectangle, which would otherwise pull the box towards the origin.
        for (const Rect& rect : drawnOnStage(arrow)) drawn = drawn.empty() ? rect : drawn.united(rect);
        // Clamping gives the point of the box nearest the spot. If the box spans x from 100 to
        // 160, a spot at 90 gives 100, and one at 130 gives 130 itself.
        points.push_back({std::clamp(spot.x, drawn.x, drawn.right()), std::clamp(spot.y, drawn.y, drawn.bottom())});
    }
    arrow.gotoAndPlay(frame);
    return points;
}

// Ties a tutorial type and the name of a table entry's screen to the path under which Game finds
// the control to be tapped. A type and screen without a Target stand for the town button.
struct Target {
    int type;
    std::string_view screen;
    std::string_view path;
};

/// What a kind of tutorial step asks for on a screen, named by the screen whose entry places the pointer there. On the
/// screens that a kind does not name here, the step leads back to the town.
constexpr std::array TARGETS{
    Target{1, "TownPage", "quest_sprite/item2"},
    Target{1, "QuestPage", "QuestPage/list/row1"},
    Target{1, "Questpopup", "Questpopup/mc_bottom"},
    Target{2, "TownPage", "btn_fort"},
    Target{2, "FortPage", "slot1"},
    Target{2, "DeployPage", "DeployPage/list/row1"},
    Target{2, "HeroPopup", "HeroPopup/btn_deploy"},
    Target{3, "TownPage", "btn_fort"},
    Target{3, "FortPage", "slot2"},
    Target{3, "DeployPage", "DeployPage/list/row2"},
    Target{3, "HeroPopup", "HeroPopup/btn_deploy"},
    Target{4, "TownPage", "btn_fort"},
    Target{4, "FortPage", "slot3"},
    Target{4, "DeployPage", "DeployPage/list/row3"},
    Target{4, "HeroPopup", "HeroPopup/btn_deploy"},
    Target{5, "TownPage", "btn_mine"},
    Target{5, "MinePage", "mc_gold_mine/btn_get"},
    Target{12, "TownPage", "btn_mine"},
    Target{12, "MinePage", "mc_mana_mine/btn_get"},
    Target{6, "TownPage", "btn_build"},
    Target{6, "BuildPage", "BuildPage/list/row3"},
    Target{6, "BuildPopup", "BuildPopup/btn_ok"},
    Target{7, "TownPage", "btn_build"},
    Target{7, "BuildPage", "BuildPage/list/row1"},
    Target{7, "BuildPopup", "BuildPopup/btn_ok"},
    Target{10, "TownPage", "quest_sprite/item2"},
    Target{10, "Questpopup", "Questpopup/mc_bottom"},
    Target{11, "TownPage", "btn_altar"},
    Target{11, "TarosGatePage", "TarosGatePage/TarosViewMark"},
    Target{11, "TartarosPopup", "TartarosPopup/btn_battle"},
};

/// Someone who has never seen the game, and does only what the screen asks for.
class Newcomer {
public:
    // Acts on until the frame page is up. Before that there is no pointer to follow, and act()
    // taps in the middle of the screen.
    void signUp(std::string_view god) {
        chooseGod(god);
        while (!PageControl::isShown("frame")) act();
    }

    void chooseGod(std::string_view god) {
        game.expect("IntroPage/text_input");
        // The input is on the page before the movie ends, but it cannot be reached by a tap until
        // then.
        game.runUntil([&] { return game.find("text_input").at(0).reach().has_value(); }, "the movie's end");
        game.fill("text_input", "Ariadne");
        game.press("btn_input");
        game.press("btn_ok");
        game.expect(god);
        // Two seconds at 24 frames each, and three more after the choice, before the next button
        // is pressed.
        game.frames(48);
        game.press(god);
        game.frames(72);
        game.press("btn_select");
    }

    /// Waits a second, then reads on, dismisses a result or a notice, or taps where the pointer points.
    void act() {
        // The limit covers the newcomer's whole life, not one step. The loops that wait for a page
        // or a flag have no end of their own, so a game that stands still fails here and names its
        // screen.
        if (++actions_ > MOST_ACTIONS) throw std::runtime_error(cat("stuck at ", whereabouts()));
        game.frames(24);
        game.settle();
        // The order matters from here on. Toasts and battles pass by themselves, a notice is
        // answered before the page behind it, and the pointer comes last. If it is hidden, nothing
        // is tapped and the next call waits another second.
        if (game.sees("RewardToast") || game.sees("BuildToast") || PageControl::isShown("battle")) return;
        if (game.sees("SimplePopup")) return confirmNotice();
        if (PageControl::isShown("result")) return leaveResult();
        if (PageControl::isShown("quest_pop") || !PageControl::isShown("frame")) return game.tap(ANYWHERE);
        if (const auto tip = TutorialLogic::pointerTip()) follow(*tip);
    }

    Game game{{.account = "new"}};
    /// Everything that the game had to tell them in a message.
    std::vector<std::string> notices;

private:
    static constexpr int MOST_ACTIONS = 500;

    std::string whereabouts() const { return cat(join(game.pages(), "-"), "-", join(game.popups(), "-")); }

    void follow(Point tip) {
        // The screens and the tip together name a step, so the same page with the pointer
        // elsewhere gets a picture of its own.
        const std::string place = cat(whereabouts(), tip.x, "-", tip.y);
        // The name is inserted first and the size read afterwards, so the pictures are numbered
        // from 101 in the order of the steps.
        if (seen_.insert(place).second) game.look(cat("tutorial-", 100 + seen_.size(), "-", place));
        EXPECT_THAT(textsUnderThePointer(), testing::IsEmpty()) << place;
        expectOnTarget(tip, place);
        game.tap(tip);
    }

    /// The arrow's point and the spot lie on what the step wants tapped.
    void expectOnTarget(Point tip, const std::string& place) const {
        // The first quest in the list that carries a tutorial type is taken as the guide. A failed
        // ASSERT ends only this function; follow() still taps the tip.
        const auto guide =
            std::ranges::find_if(QuestLogic::quest_list, [](const auto& quest) { return quest->tutorial > 0; });
        ASSERT_NE(guide, QuestLogic::quest_list.end()) << place;
        const int type = (*guide)->tutorial;
        // Pages and popups together, because the table has entries for both.
        std::vector<std::string> open = game.pages();
        std::ranges::copy(game.popups(), std::back_inserter(open));
        const auto entries = TutorialTable::entries(type);
        // Takes the first entry in the table's order whose screen is open, whichever screen was
        // opened last.
        const auto entry =
            std::ranges::find_if(entries, [&](const auto& each) { return std::ranges::count(open, each.name) > 0; });
        ASSERT_NE(entry, entries.end()) << place;

        const auto wanted = std::ranges::find_if(
            TARGETS, [&](const Target& each) { return each.type == type && each.screen == entry->name; });
        const std::string_view target = wanted == TARGETS.end() ? "btn_town" : wanted->path;
        const std::vector<Sight> found = game.find(target);
        ASSERT_FALSE(found.empty()) << place << ": no " << target;
        const std::vector<Point> points = pointsOfTheArrow(tip);
        // A path may match several controls. One of them has to contain the spot and the arrow's
        // point at every frame; points spread over two neighbours do not pass.
        const bool on_target = std::ranges::any_of(found, [&](const Sight& sight) {
            return std::ranges::all_of(points, [&](Point point) { return sight.rect.contains(point); });
        });
        EXPECT_TRUE(on_target) << place << ": the arrow is off " << target;
    }

    void confirmNotice() {
        notices.push_back(game.textOf("SimplePopup/text_message"));
        game.tap("SimplePopup/btn_ok");
    }

    void leaveResult() {
        // The button goes before the chest. If neither is in sight yet, nothing is tapped and a
        // later act() tries again.
        for (const char* control : {"ResultPage/btn", "ResultPage/chest1"}) {
            if (game.sees(control)) return game.tap(control);
        }
    }

    int actions_ = 0;
    std::set<std::string> seen_;
};

TEST(Tutorial, TheNumbersOfTheFirstBattleStayInSightOverTheOuterColumns) {
    Newcomer newcomer;
    Game& game = newcomer.game;
    newcomer.chooseGod("btn_zeus");
    while (!PageControl::isShown("battle")) newcomer.act();
    int numbers_seen = 0;
    while (PageControl::isShown("battle")) {
        // One frame at a time, so that no stretch of a number's flight goes unmeasured.
        game.frames(1);
        for (const Sight& number : game.find("NumberEffect/num1")) {
            const auto& text = dynamic_cast<const TextField&>(*number.object);
            const Rect box = text.boundsOnStage();
            // The text's width is in the field's own units, and the ratio of the two boxes scales
            // it to the stage. A text 40 wide in a field 100 wide that shows 50 wide gives 40 * 50
            // / 100 / 2 = 10 to each side of the centre.
            const double half_ink = text.textWidth() * box.w / text.bounds().w / 2;
            EXPECT_GE(box.center().x - half_ink, 0) << number.text;
            EXPECT_LE(box.center().x + half_ink, 720) << number.text;
            ++numbers_seen;
        }
    }
    // Without this the test would pass if no number had been found at all.
    EXPECT_GT(numbers_seen, 0);
}

TEST(Tutorial, ANewPlayerFinishesItByFollowingThePointer) {
    Newcomer newcomer;
    Game& game = newcomer.game;
    newcomer.signUp("btn_zeus");
    while (GameData::player.tutorialed == 0) newcomer.act();
    // The flag is set before the last dialogue is over, so some more steps read it to its end.
    for (int farewell = 0; farewell < 20; ++farewell) newcomer.act();

    EXPECT_THAT(newcomer.notices, testing::Not(testing::Contains("You haven't completed the tutorial yet!")));
    // One hero for each of the types 2, 3 and 4, and below one building for each of 6 and 7. A
    // higher count would mean that the pointer led to a step twice.
    EXPECT_EQ(game.countSent("town/doDeploy"), 3);
    EXPECT_EQ(game.countSent("town/doBuildComp"), 2);
    EXPECT_EQ(game.countSent("dungeon/doBattle"), 1);
    EXPECT_EQ(game.countSent("quest/doCheckComplete"), 8);
    // Read from the server's state, since the loop above saw only the client's copy.
    EXPECT_EQ(game.server().state("/player/tutorialed"), "1");

    EXPECT_FALSE(TutorialLogic::pointerTip());
    EXPECT_FALSE(PageControl::isShown("quest_pop"));
    EXPECT_TRUE(game.sees("menu"));
    EXPECT_GT(QuestLogic::quest_list.size(), 1);
    game.look("tutorial-done");
}

}  // namespace
}  // namespace gorvane
