/*
 * Drives the game's screens and widgets frame by frame and checks how pages, dialogs, toasts,
 * effects and lists follow one another. Tests act through `game.run`, taps, drags and counted
 * frames, then compare what is open or visible with exact expectations. The frame counts are part
 * of what is checked, so a changed duration fails here. Widgets that need no page are built on
 * boxes laid over the stage's corner.
 */
#include "game/common/display/RowList.h"
#include "game/common/manager/ScrollListManager.h"
#include "game/common/tween/ShakeEffect.h"
#include "game/control/Dialogs.h"
#include "game/control/EffectControl.h"
#include "game/control/LoadingControl.h"
#include "game/control/PageControl.h"
#include "game/control/PageTable.h"
#include "game/control/PopupControl.h"
#include "game/control/ToastControl.h"
#include "game/display/popup/base/PasswordPopup.h"
#include "game/display/toast/ReportToast.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "quernkit/manager/TabManager.h"
#include "support/Game.h"

namespace gorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Shell : public testing::Test {
protected:
    // A test starts inside the game, so it can tap TownPage/btn_fort without loading a page first.
    Shell() { game.enter(); }

    // Only the pointer is captured, so the key must outlive the run, as string literals do.
    void load(const char* key) {
        game.run([key] { PageControl::load(key); });
    }

    /// A view of 300 x 200 over everything else, in the stage's top left corner.
    static DisplayObject& area() { return Stage::root().add<Box>(300, 200); }

    Game game;
};

TEST_F(Shell, EveryPageAndEveryFrameOfEveryClipIsDrawn) {
    for (const std::string& name : ClipLibrary::names()) {
        SCOPED_TRACE(name);
        Loop::runEvent([&] {
            const auto clip = std::make_shared<Clip>(name);
            Renderer renderer(0.1);
            // A clip of fewer than 64 frames is drawn frame by frame. A longer one goes in
            // strides, 200 frames in steps of 4, so that no clip costs more than 64 renderings.
            for (int frame = 1; frame <= clip->totalFrames(); frame += 1 + clip->totalFrames() / 64) {
                clip->gotoAndStop(frame);
                renderer.render(*clip);
            }
        });
    }
    for (const PageRow& row : pageTable()) {
        if (row.level > PageControl::LEVEL_SUB) continue;
        game.run([&] { PageControl::load(row.key); });
        game.frames(24);
        game.look(cat("page_", row.key));
        // Takes away a dialog the page may have opened, so that it does not stand over the next
        // page.
        game.run([] { PopupControl::removePopup(); });
        // These keys are expected to have no page object. The comparison below fails both ways:
        // when one of them gets a page and when another key gets none.
        const bool classless = row.key == "invite" || (row.key.starts_with("shrine") && row.key != "shrine_new");
        EXPECT_EQ(PageControl::getPage(row.key) == nullptr, classless) << row.key;
    }
}

TEST_F(Shell, LevelsReplaceEachOtherByTheirRules) {
    load("build");
    EXPECT_THAT(game.pages(), ElementsAre("BuildPage", "FramePage")) << "a building takes the town off";
    load("battle_main");
    EXPECT_THAT(game.pages(), ElementsAre("BattleMainPage", "FramePage")) << "a background takes the building off";
    load("mine");
    load("friend");
    load("shrine");
    // Shrine has taken friend off but left mine. It adds no name itself, being one of the keys
    // without a page object.
    EXPECT_THAT(game.pages(), ElementsAre("BattleMainPage", "MinePage", "FramePage"));
    // One step back leads past both mine and battle to the town. From there the next one opens
    // GameEndPopup.
    game.back();
    EXPECT_THAT(game.pages(), ElementsAre("TownPage", "FramePage"));
    game.back();
    EXPECT_THAT(game.popups(), ElementsAre("GameEndPopup"));
    game.tap("btn_end");
    EXPECT_TRUE(Loop::quitting());
}

TEST_F(Shell, APageLoadedDuringItsFadeOutStays) {
    load("chat");
    game.frames(12);
    game.run([] { PageControl::unloadByKey("chat"); });
    // During the fade the page is still drawn, though isShown already denies it.
    EXPECT_TRUE(game.sees("ChatPage") && !PageControl::isShown("chat"));
    load("chat");
    // Long enough for the interrupted fade to have removed the page, had the second load not
    // called it off: 12 frames are enough for that below.
    game.frames(24);
    EXPECT_TRUE(game.sees("ChatPage"));
    game.run(&PageControl::loadTownPage);
    game.frames(12);
    EXPECT_FALSE(game.sees("ChatPage"));
}

TEST_F(Shell, OnlyTheTopDialogTakesTouchesAndTheBackKeySkipsItsCallback) {
    std::string calls;
    game.run([&] {
        showMessage("first", [&] { calls += "1"; });
        ask("second", [&] { calls += "2"; });
        ask(
            "third", [&] { calls += "3"; }, TextKind::plain, [&] { calls += "c"; });
    });
    game.look("dialogs");
    // showMessage opens a SimplePopup, here the lowest of three, and a tap on a covered button
    // throws.
    EXPECT_THROW(game.tap("SimplePopup/btn_ok"), std::runtime_error);
    const PopupPtr middle = PopupControl::popups()[1];
    game.run([&] {
        middle->closePopup();
        // The second close must do nothing. If it took another dialog along, the third or the
        // first would be missing below.
        middle->closePopup();
    });
    EXPECT_EQ(game.dismiss(), "third");
    game.tap("btn_ok");
    // Neither closing the second dialog nor dismissing the third ran a callback, not even the
    // third's "c". Only the tap on the first one's button did.
    EXPECT_EQ(calls, "1");
    EXPECT_THAT(game.popups(), IsEmpty());

    game.run([] {
        // While locked, a dialog is held back, not dropped: release opens it.
        PopupControl::lock();
        showMessage("held");
    });
    EXPECT_THAT(game.popups(), IsEmpty());
    game.run(&PopupControl::release);
    EXPECT_THAT(game.popups(), ElementsAre("SimplePopup"));
}

TEST_F(Shell, ACodeMustBeTypedBack) {
    int confirmed = 0;
    game.run([&] {
        PopupControl::open<PasswordPopup>("Type", "<b>4711</b>", "below.", "4711", "Do it", [&] { ++confirmed; });
    });
    game.look("password");
    // Nothing has been typed yet, so a message opens over the popup, which stays for another try.
    game.tap("btn_ok");
    EXPECT_THAT(game.popups(), ElementsAre("PasswordPopup", "SimplePopup"));
    game.back();
    // The spaces around the code are ignored in the comparison.
    game.fill("text_input_chk", " 4711 ");
    game.tap("btn_ok");
    EXPECT_EQ(confirmed, 1);
    EXPECT_THAT(game.popups(), IsEmpty());
}

TEST_F(Shell, ToastsTakeTurnsAndTheirCallbacksRunOnceAtTheEnd) {
    int done = 0;
    ToastControl::addToastList({std::make_shared<ReportToast>(), std::make_shared<ReportToast>()}, [&] {
        ++done;
        // An empty list added from within the callback must not set off the callbacks again, or
        // done would pass 11.
        ToastControl::addToastList({});
    });
    ToastControl::addToast(std::make_shared<ReportToast>(), [&] { done += 10; });
    // Three toasts of one kind take 84 frames, 28 each. The list's own callback does not run after
    // its second toast at 56 but waits until the whole queue is empty, so both callbacks fall on
    // frame 84 and give 1 + 10.
    game.frames(83);
    EXPECT_EQ(game.find("ReportToast").size(), 1);
    EXPECT_EQ(done, 0);
    game.frames(1);
    EXPECT_FALSE(game.sees("ReportToast"));
    EXPECT_EQ(done, 11);
}

TEST_F(Shell, AnEffectPlayedAgainLivesUntilItsSecondPlayEnds) {
    const ClipPtr effect = ClipLibrary::make("TextEffect");
    // An unknown name is passed over without an error.
    EffectControl::playEffect("NoSuchEffect", {});
    EffectControl::playClip(effect);
    game.frames(5);
    EffectControl::playClip(effect);
    // Counted from the second play. The first one's end would have come 5 frames sooner and taken
    // the effect away before this check.
    game.frames(effect->totalFrames() - 1);
    EXPECT_TRUE(effect->shown());
    game.frames(1);
    EXPECT_FALSE(effect->shown());
}

TEST_F(Shell, TheLoadingWindowCountsAndBlocksEvenWhenTransparent) {
    LoadingControl::startLoading();
    LoadingControl::startLoading(0);
    LoadingControl::endLoading();
    // Two starts and one end leave a count of one, which still blocks the button.
    EXPECT_THROW(game.tap("TownPage/btn_fort"), std::runtime_error);
    LoadingControl::endLoading();
    EXPECT_NO_THROW(game.tap("TownPage/btn_fort"));
}

TEST_F(Shell, AShakeAddsToOtherMotionAndLeavesNoTrace) {
    DisplayObject& box = area();
    Tween::to(box, 12).with(ShakeEffect::of(box.x, 30)).ease(Ease::linear);
    game.frames(1);
    // One of 12 linear steps is done, so 11/12 of the 30 remain: 27.5.
    EXPECT_NEAR(box.x, 30 * 11 / 12.0, 1e-9);
    // The shake must take back just its own offset. If it wrote absolute positions, these 100
    // would be lost.
    box.x += 100;
    game.frames(11);
    EXPECT_NEAR(box.x, 100, 1e-9);
}

TEST_F(Shell, ADragScrollsWithinItsBoundsAndIsNoTap) {
    ScrollObject& scroll = ScrollObject::over(area());
    Box& content = scroll.mc.add<Box>(300, 1000);
    int taps = 0;
    content.tapped.register_([&] { ++taps; });
    scroll.resize();
    // Pairs of drag distance and resulting position. A move of 8 is still a tap, while 9 scrolls
    // by the full 9. Content of 1000 in a view of 200 stops at 200 - 1000 = -800, and 300 back
    // from there is -500.
    const std::pair<double, double> drags[] = {{-8, 0}, {-9, -9}, {-5000, -800}, {300, -500}};
    for (const auto& [distance, position] : drags) {
        game.drag({100, 100}, {100, 100 + distance});
        EXPECT_EQ(scroll.mc.y, position);
    }
    EXPECT_EQ(taps, 1);

    // Content shorter than the view has nowhere to go, so the same kind of drag leaves it at 0.
    content.resize(300, 150);
    scroll.resize();
    game.drag({100, 100}, {100, 50});
    EXPECT_EQ(scroll.mc.y, 0);
    EXPECT_FALSE(scroll.is_moved);
}

TEST_F(Shell, ARowListFillsOnlyWhatComesIntoView) {
    ClipLibrary::loadText("<library><clip name='Cell' w='100' h='50'/></library>");
    RowList<Clip> rows(area(), 2, [] { return ClipLibrary::make("Cell"); });
    std::vector<int> filled;
    rows.show(std::vector<int>(1000), [&](Clip&, int, int index) { filled.push_back(index); });
    game.drag({100, 100}, {100, 80});
    // Four rows of 50 fill the view of 200 with cells 0 to 7, and the drag by 20 uncovers a fifth
    // row with 8 and 9. No cell is filled twice.
    EXPECT_THAT(filled, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
}

TEST_F(Shell, AGridTellsTapsFromDragsAndLongPresses) {
    ScrollListManager grid;
    std::string heard;
    grid.setScrollData(ScrollObject::over(area()));
    grid.setListItemData(10, 20, 80, 50, 3);
    grid.setCallbackData([&](int i) { heard += cat("tap", i, " "); }, [&](int i) { heard += cat("hold", i, " "); },
                         [](int, BitmapData&, const Matrix&) {});
    grid.drawList(7);
    // Seven items in three columns take three rows, below a margin of 20.
    EXPECT_EQ(grid.scroll->mc.height(), 20 + 3 * 50);
    // The first point lies in column 0 and row (125 - 20) / 50 = 2, which is item 6. The second
    // would be item 7, one past the last. The third is right of the three columns and the fourth
    // left of the margin of 10.
    for (const Point point : {Point{15, 125}, {95, 125}, {260, 30}, {5, 30}}) game.tap(point);
    // Starts and ends on item 1, yet even this short way makes it no tap.
    game.drag({100, 30}, {105, 34});
    // Column 1 of row 1 is item 4. Once the hold is reported, the release must not add a tap.
    Stage::press({100, 80});
    game.frames(8);
    Stage::release({100, 80});
    EXPECT_EQ(heard, "tap6 hold4 ");
}

TEST_F(Shell, TabsSelectByTapUnlessDisabled) {
    TabManager tabs;
    DisplayObject& second_on = area();
    tabs.addItem("one", area(), area());
    tabs.addItem("two", second_on, area());
    std::string heard;
    // This reports "one" at once, before any tap.
    tabs.ready([&](const std::string& key) { heard += key; });
    tabs.disable = true;
    // The boxes share one corner and the last added lies on top, so both taps hit tab two. The
    // disabled one goes unheard.
    game.tap({10, 10});
    tabs.disable = false;
    game.tap({10, 10});
    // An unknown key changes nothing and is not reported.
    tabs.select("three");
    EXPECT_EQ(heard, "onetwo");
    EXPECT_TRUE(second_on.visible);
}

}  // namespace
}  // namespace gorvane
