/*
 * Drives the tutorial's pointer with bare clips that carry the names of screens, and checks where
 * it stands. The fixture gives TutorialLogic a layer, reports screens as going in or out, and
 * reads the position of the layer's first child. That position follows from the tutorial type, the
 * open screens and the deploy state, which are static and so have to be put back after a test. The
 * last test loads the game's own clip library instead and walks the table to measure the drawn
 * arrow.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/data/TempData.h"
#include "game/logic/QuestLogic.h"
#include "game/logic/TutorialLogic.h"
#include "game/logic/TutorialTable.h"
#include "platform/base/Resources.h"
#include "platform/clips/Blueprint.h"
#include "platform/display/ClipLibrary.h"
#include "support/Drawn.h"
#include "support/Quests.h"

namespace gorvane {
namespace {

class TutorialPointer : public testing::Test {
protected:
    TutorialPointer() {
        // An empty group is enough for the aim, as these tests read only the clip's position. It
        // is loaded before setMc, after which the layer holds the pointer's clip.
        ClipLibrary::loadText(R"(<library><clip name="TutorialCheck"><group name="mc_aim"/></clip></library>)");
        TutorialLogic::setMc(*layer_);
    }
    /// The tutorial's state is the client's, and outlives the test.
    ~TutorialPointer() override {
        // Each name is in the map already, so close() adds no entry while the loop walks it.
        for (const auto& [name, screen] : screens_) close(name);
        TutorialLogic::setType(0);
        TempData::deploy_state = 0;
        forgetQuests();
    }

    void open(const std::string& name) { TutorialLogic::check("page", "in", screen(name)); }
    void close(const std::string& name) { TutorialLogic::check("page", "out", screen(name)); }

    // A hidden pointer gives nullopt, so one comparison covers both place and visibility.
    std::optional<Point> pointer() const {
        const DisplayObject& clip = *layer_->children().front();
        return clip.visible ? std::optional(Point{clip.x, clip.y}) : std::nullopt;
    }

private:
    const Clip& screen(const std::string& name) {
        // One clip is kept for each name, so that "in" and "out" report the same object. Closing a
        // screen that was not opened, such as ChatPage below, makes its clip first.
        if (!screens_.contains(name)) {
            ClipLibrary::loadText(cat("<library><clip name='", name, "'/></library>"));
            screens_[name] = std::make_shared<Clip>(name);
        }
        return *screens_[name];
    }

    std::shared_ptr<Container> layer_ = std::make_shared<Container>();
    std::map<std::string, ClipPtr> screens_;
};

TEST_F(TutorialPointer, FollowsTheTablesOrderAndNotTheOrderOfOpening) {
    TutorialLogic::setType(1);
    open("TitlePage2");
    EXPECT_EQ(pointer(), std::nullopt);

    for (const char* name : {"Questpopup", "QuestPage", "FramePage", "SimplePopup"}) open(name);
    EXPECT_EQ(pointer(), (Point{355, 790}));
    close("ChatPage");
    EXPECT_EQ(pointer(), (Point{355, 790}));
    // Questpopup was opened before the three others and held the pointer all the same. Only its
    // closing lets a screen further down the table place it.
    close("Questpopup");
    EXPECT_EQ(pointer(), (Point{350, 160}));
}

TEST_F(TutorialPointer, EachTypeHasItsPlaceInTheTown) {
    open("FramePage");
    open("TownPage");
    const Point places[] = {{200, 980}, {370, 235}, {370, 235},  {370, 235}, {603, 875}, {174, 129},
                            {174, 129}, {565, 510}, {453, 1090}, {200, 980}, {85, 320},  {603, 875}};
    // The places are listed by type from 1 to 12. The type is raised within the loop, hence the
    // minus one in the message.
    for (int type = 1; const Point place : places) {
        TutorialLogic::setType(type++);
        EXPECT_EQ(pointer(), place) << type - 1;
    }
    TutorialLogic::setType(13);
    EXPECT_EQ(pointer(), std::nullopt);
}

TEST_F(TutorialPointer, TheHeroCardPointsAtDeployOnlyWhenOpenedFromTheDeployPage) {
    TutorialLogic::setType(2);
    TempData::deploy_state = 1;
    open("HeroPopup");
    EXPECT_EQ(pointer(), (Point{360, 1010}));

    // The state is read when the card itself opens: clearing it and opening another popup moves
    // nothing, while closing and reopening the card does.
    TempData::deploy_state = 0;
    open("SimplePopup");
    EXPECT_EQ(pointer(), (Point{360, 1010}));
    close("HeroPopup");
    open("HeroPopup");
    EXPECT_EQ(pointer(), (Point{663, -40}));
}

TEST_F(TutorialPointer, OnlyTheQuestThatSetItTakesItAway) {
    const auto receive = [](int group, int type) {
        QuestLogic::progressUpdate(
            Xml::parse(cat("<a><quest><group_id>", group, "</group_id><tutorial>", type, "</tutorial></quest></a>")));
    };
    open("MinePage");
    // Group 1 sets type 5. The zero from group 2 leaves it alone, and the zero from group 1 clears
    // it.
    receive(1, 5);
    receive(2, 0);
    EXPECT_EQ(pointer(), (Point{610, 485}));
    receive(1, 0);
    EXPECT_EQ(pointer(), std::nullopt);
}

TEST(TutorialArrow, StaysWhollyOnTheStageWhereverItPoints) {
    ASSERT_TRUE(ClipLibrary::load(applicationPath("resource/Main.lib")));
    const auto layer = std::make_shared<Container>();
    TutorialLogic::setMc(*layer);
    auto& arrow = dynamic_cast<Clip&>(*layer->children().front());
    const Rect stage{0, 0, 720, 1280};
    // Collects the names, so that one failure lists every screen concerned.
    std::set<std::string> off_stage;
    for (int type = 1; type <= 12; ++type) {
        TutorialLogic::setType(type);
        for (const TutorialTable::Entry& entry : TutorialTable::entries(type)) {
            // Only its class matters, so the library's own clip of that screen is not needed.
            Blueprint blank;
            blank.name = entry.name;
            const auto screen = std::make_shared<Clip>(blank);
            // The hero card has a different place in each of the two states.
            for (const int deploy_state : {0, 1}) {
                TempData::deploy_state = deploy_state;
                TutorialLogic::check("page", "in", *screen);
                for (const Rect& part : drawnThroughItsTimeline(arrow)) {
                    if (!stage.contains(part)) off_stage.insert(cat(entry.name, deploy_state == 0 ? "" : " deploying"));
                }
                // Closed before the next one opens, or an entry higher in the table could keep the
                // pointer and the next place would go unmeasured.
                TutorialLogic::check("page", "out", *screen);
            }
        }
    }
    EXPECT_THAT(off_stage, testing::IsEmpty());
}

}  // namespace
}  // namespace gorvane
