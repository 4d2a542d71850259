/*
 * Tests what reaches the screen, from clips and their timelines through touch, tweens and text to
 * the renderer and the window. Most tests build a small clip from markup, move the loop's time by
 * hand, and look at either the tree, the frames in which the loop woke, or the pixels. The
 * renderer's shortcuts, such as partial redraws, kept rasters and hidden parts, are held against a
 * fresh Renderer that has kept nothing, so a picture must not depend on what was drawn before it.
 * Stage, Loop and ClipLibrary are shared by the whole process.
 */
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/clips/Blueprint.h"
#include "platform/clips/Button.h"
#include "platform/display/Bitmap.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/render/Canvas.h"
#include "platform/render/CompositeDrawing.h"
#include "platform/render/RasterCache.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShapeDrawing.h"
#include "platform/text/Fonts.h"
#include "platform/text/GlyphOutlines.h"
#include "platform/text/InputField.h"
#include "platform/text/RichText.h"
#include "platform/text/TextDrawing.h"
#include "platform/text/WrittenText.h"
#include "platform/tween/Tween.h"
#include "platform/window/Window.h"

namespace gorvane {
namespace {

// The markup becomes a library of one clip, whose instance is added to the stage, which owns it.
// Call this once in a test: a library that names a clip already loaded is refused with an
// exception.
Clip& stageClip(std::string_view content) {
    EXPECT_TRUE(ClipLibrary::loadText(cat("<library><clip name='Test'>", content, "</clip></library>")));
    return Stage::root().add<Clip>("Test");
}

void frames(int count) {
    // Time moves at once, without waiting, and the due events run on the way. Nothing is drawn by
    // this; a test that needs a picture has to render it.
    Loop::advanceTo(Loop::now() + count * FRAME_MS);
}

void tap(Point point) {
    Stage::press(point);
    Stage::release(point);
}

std::string repeated(std::string_view text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

std::uint32_t pixelAt(int x, int y) {
    // A new renderer draws the whole stage here, so earlier pictures have no part in the result.
    // The mask drops the alpha and leaves the colour as 0xRRGGBB.
    Renderer renderer(1);
    renderer.render(Stage::root());
    return renderer.pixels()[y * renderer.width() + x] & 0xFFFFFF;
}

TEST(Clip, FramesSwapChildrenAndKeysMoveThem) {
    // The clip declares no length, so its last key, at 5, gives it five frames. Two frames on from
    // the first it stands in frame 3, halfway between the keys at 1 and 5, hence an x of 50. Three
    // more go through 4 and 5 and back to 1.
    Clip& clip = stageClip(R"(
        <frame n="1-2"><rect name="early" w="10" h="10"/></frame>
        <frame n="3"><group><rect name="late" w="10" h="10"/></group></frame>
        <group><rect name="mover" w="10" h="10"><key at="1" x="0"/><key at="5" x="100"/></rect></group>)");
    EXPECT_EQ(clip.totalFrames(), 5);
    EXPECT_FALSE(clip.child("late").shown());
    Loop::runEvent([&] { clip.play(); });
    frames(2);
    EXPECT_TRUE(clip.child("late").shown());
    EXPECT_FALSE(clip.child("early").shown());
    EXPECT_EQ(clip.child("mover").x, 50);
    frames(3);
    EXPECT_EQ(clip.currentFrame(), 1);

    // A frame past the end is taken as the last one, and the clip stays there although time goes
    // on.
    clip.gotoAndStop(99);
    frames(2);
    EXPECT_EQ(clip.currentFrame(), 5);
    EXPECT_FALSE(Loop::nextDeadline()) << "a still stage must let the loop sleep";
}

TEST(Clip, KeysGiveEachFrameTheValueBetweenThemWhereverTheyFall) {
    // Keys between whole frames, eases that overshoot, and keys too far apart to be worked out ahead.
    ASSERT_TRUE(ClipLibrary::loadText(R"(<library><clip name="Keyed" frames="12">
        <rect name="near" w="4" h="4"><key at="1.5" x="0" y="3"/><key at="4.5" x="30" ease="sineInOut"/>
          <key at="9" x="-5" y="-7" ease="backOut"/></rect>
        <rect name="far" w="4" h="4"><key at="-2" x="5"/><key at="2000000000" x="-5"/></rect></clip></library>)"));
    const Blueprint& keyed = ClipLibrary::blueprint("Keyed");
    Clip clip(keyed);
    // The range runs past both ends of the twelve frames. A track still has a value there, but the
    // clip stops at its first or last frame, so its part is compared only where the clip really
    // stands in the frame asked for.
    for (int frame = -3; frame <= 14; ++frame) {
        clip.gotoAndStop(frame);
        for (const Blueprint& part : keyed.children) {
            for (const Blueprint::Track& track : part.tracks) {
                // The comparison is exact, with no tolerance: whether a value was worked out ahead
                // or is computed on the spot must make no difference, even by rounding.
                EXPECT_EQ(track.valueAt(frame), track.between(frame)) << part.name << " in frame " << frame;
                if (frame == clip.currentFrame()) {
                    EXPECT_EQ(clip.child(part.name).*track.property, track.between(frame)) << part.name;
                }
            }
        }
    }
}

TEST(Clip, PlayingWakesTheLoopOnlyForTheFramesThatChangeIt) {
    Clip* made = nullptr;
    Loop::runEvent([&] {
        made = &stageClip(R"(<group name="flame" play="loop" frames="8">
            <frame n="1-4"><rect w="10" h="10"/></frame>
            <frame n="5-8"><rect w="10" h="20"/>
              <group name="spark" play="loop" frames="2"><rect w="2" h="2"><key at="1" x="0"/><key at="2" x="1"/></rect></group>
            </frame>
          </group>)");
    });
    Clip& flame = made->clip("flame");
    const long start = Loop::frameNumber();
    std::vector<long> woken;
    // The loop is moved from deadline to deadline, so the list holds the frames it asked for and
    // none that were merely passed over. After 4 frames the flame stands in its fifth, where the
    // picture changes and the spark begins; after 8 it is back in its first.
    while (Loop::frameNumber() < start + 16) {
        Loop::advanceTo(Loop::nextDeadline().value());
        const long frame = Loop::frameNumber() - start;
        woken.push_back(frame);
        EXPECT_EQ(flame.currentFrame(), frame % 8 + 1) << "in frame " << frame;
    }
    // Held frames pass in one step; the spark, made in the flame's fifth frame, plays at once and in each frame.
    EXPECT_EQ(woken, (std::vector<long>{1, 4, 5, 6, 7, 8, 12, 13, 14, 15, 16}));
    EXPECT_FALSE(Loop::nextDeadline(false)) << "nothing but drawing is left to wake for";

    int entered = 0;
    // A listener has to hear of each frame entered, so the held frames can no longer be skipped:
    // three wakes lead from 16 to 19.
    Loop::runEvent([&] { flame.frame_entered.register_([&] { ++entered; }); });
    for (int i = 0; i < 3; ++i) Loop::advanceTo(Loop::nextDeadline().value());
    EXPECT_EQ(Loop::frameNumber() - start, 19) << "a clip that is listened to goes frame by frame";
    EXPECT_EQ(entered, 3);
}

TEST(Clip, ClipsStandStillWhileNobodySeesTheStageAndKeepTimeOnceSeen) {
    Clip* made = nullptr;
    Loop::runEvent([&] {
        // Each frame of each differs from the one before.
        made = &stageClip(R"(<group name="flame" play="loop" frames="7">
              <rect w="10" h="10"><key at="1" x="0"/><key at="7" x="60"/></rect></group>
            <group name="fuse" play="once" frames="8"><rect w="3" h="3"><key at="1" y="0"/><key at="8" y="70"/></rect>
            </group>)");
    });
    Clip& flame = made->clip("flame");
    Clip& fuse = made->clip("fuse");
    frames(2);
    ASSERT_EQ(flame.currentFrame(), 3);
    Stage::setSeen(false);
    // A day unseen, with a timer that wakes the loop now and then.
    const long unseen = 24L * 3600 * 24;
    Scheduled tick = Loop::everyMs(3'600'000, [] {});
    const long start = Loop::frameNumber();
    while (Loop::frameNumber() < start + unseen) {
        // Deadlines for drawing are left out here, so the hourly timer sets the pace. The second
        // bound keeps the last step from going past the day's end, which would spoil the count
        // below.
        Loop::advanceTo(std::min(Loop::nextDeadline(false).value(), (start + unseen) * FRAME_MS));
        EXPECT_EQ(flame.currentFrame(), 3);
    }
    Stage::setSeen(true);
    // Being seen again does not advance the clips by itself in this test: the event lets the loop
    // ask for a frame, and the next one brings the clips up to date. That makes 2,073,601 frames,
    // which leave 5 after full rounds of 7, and 5 on from frame 3 is frame 1.
    Loop::runEvent([] {});
    frames(1);
    // The first frame seen moves the flame on by all the frames that passed: from 3, 2,073,601 frames in rounds of 7.
    EXPECT_EQ(flame.currentFrame(), 1);
    // The fuse plays once, so however many frames have passed it ends in its last one and stops.
    EXPECT_EQ(fuse.currentFrame(), 8);
    EXPECT_FALSE(fuse.playing());
    tick.cancel();
}

TEST(Clip, AMoveOfLessThanAPixelWakesTheLoopOnlyWhenAPictureChanges) {
    // Its square moves a fifth of a stage pixel a frame, 0 to 3 over frames 1 to 16, then jumps back.
    Clip* made = nullptr;
    Loop::runEvent([&] {
        made = &stageClip(R"(<group name="drift" play="loop" frames="16">
            <rect w="10" h="10" fill="#ffffff"><key at="1" x="0"/><key at="16" x="3"/></rect>
            <art><circle x="40" r="5" fill="#ff0000"/><key at="1" x="0"/><key at="16" x="3"/></art>
          </group>)");
    });
    // Steps through the given number of frames by the loop's own deadlines and notes, counted from
    // the start, the frames it woke in.
    const auto woken = [](int frames) {
        const long start = Loop::frameNumber();
        std::vector<long> at;
        while (Loop::frameNumber() < start + frames) {
            Loop::advanceTo(Loop::nextDeadline().value());
            at.push_back(Loop::frameNumber() - start);
        }
        return at;
    };
    // The first round is thrown away, so that what is measured starts after the clip's first
    // wakes.
    woken(16);
    EXPECT_EQ(woken(8), (std::vector<long>{1, 2, 3, 4, 5, 6, 7, 8})) << "with no picture kept, every move counts";
    {
        // On whole pixels the square stands at 1 from frame 4 (0.6), at 2 from frame 9 and at 3 from frame 14, and
        // the loop is in frame 1 now.
        Renderer renderer(1);
        // This runs the clip on to its first frame, as the offsets below count from there: from
        // frame 11 it takes 16 - 11 + 1 = 6 frames.
        woken(16 - made->clip("drift").currentFrame() + 1);
        EXPECT_EQ(woken(32), (std::vector<long>{3, 8, 13, 16, 19, 24, 29, 32}));
        // At half the size it moves a tenth of a pixel a frame: to 1 in frame 6 (0.5) and to 2 in frame 16 (1.5).
        Renderer half(0.5);
        // Both renderers are alive, so a frame counts if either picture changes in it. The
        // half-size one adds 5 and 15 to the 3, 8 and 13 of the full-size one; 16, the jump back,
        // is common to both. The second round repeats all of them 16 later.
        EXPECT_EQ(woken(32), (std::vector<long>{3, 5, 8, 13, 15, 16, 19, 21, 24, 29, 31, 32}));
    }
    {
        // What the loop sleeps through draws nothing: each frame drawn in turn changes only those it wakes for.
        Renderer renderer(0.5);
        // The renderers of the block above are gone, so only the half-size moves matter here:
        // offsets 5, 15 and 16 in each round.
        renderer.render(Stage::root());
        woken(16 - made->clip("drift").currentFrame() + 1);
        renderer.render(Stage::root());
        std::vector<long> changed;
        // Each frame is rendered here, also those the loop would sleep through. An empty result
        // means that the picture had nothing to redraw, and the frames with a result must be those
        // that the loop wakes for at this scale.
        for (int frame = 1; frame <= 32; ++frame) {
            frames(1);
            if (!renderer.render(Stage::root()).empty()) changed.push_back(frame);
        }
        EXPECT_EQ(changed, (std::vector<long>{5, 15, 16, 21, 31, 32}));
    }
}

TEST(Clip, MovingOrScalingAClipThatPlaysChangesWhichOfItsSmallMovesCount) {
    // A square that moves a fifth of a pixel a frame, which shows in one frame of five or so.
    Clip* made = nullptr;
    Loop::runEvent([&] {
        made = &stageClip(R"(<group name="drift" play="loop" frames="16">
            <rect w="10" h="10" fill="#ffffff"><key at="1" x="0"/><key at="16" x="3"/></rect></group>)");
    });
    const auto woken = [] {
        const long start = Loop::frameNumber();
        std::vector<long> at;
        while (Loop::frameNumber() < start + 16) {
            Loop::advanceTo(Loop::nextDeadline().value());
            at.push_back(Loop::frameNumber() - start);
        }
        return at;
    };
    // Each change is seen by the loop's next wake; the round after it starts from the same frame as the first.
    const auto after = [&](const std::function<void()>& change) {
        // The round run for its side effect alone takes exactly the clip's 16 frames, so the one
        // returned starts from the same frame as the first and the lists can be compared.
        Loop::runEvent(change);
        woken();
        return woken();
    };
    Renderer renderer(1);
    renderer.render(Stage::root());
    woken();
    const std::vector<long> at_rest = woken();
    EXPECT_LT(at_rest.size(), 8U);
    // The square moves 0.2 pixels a frame at its own size; five times that is a whole pixel, so
    // none of the 16 frames can be skipped.
    EXPECT_EQ(after([&] { made->setScale(5); }).size(), 16U) << "five times the size, it moves a pixel a frame";
    EXPECT_EQ(after([&] { made->setScale(1); }), at_rest);
    const std::vector<long> moved = after([&] { made->moveTo(0.5, 0); });
    EXPECT_LT(moved.size(), 8U);
    EXPECT_NE(moved, at_rest) << "half a pixel over, it crosses from one pixel to the next in other frames";
    EXPECT_EQ(after([&] { made->moveTo(0, 0); }), at_rest);
}

TEST(Clip, AClipBeneathSomethingOpaqueWakesTheLoopOnlyOnceItCanBeSeen) {
    // A mark that bobs ten pixels up and down in a second, beneath a panel that hides it, rounded corners and all.
    Clip* made = nullptr;
    Loop::runEvent([&] {
        made = &stageClip(R"(<rect w="720" h="1280" fill="#203040"/>
            <group name="bob" x="350" y="550" play="loop" frames="24">
              <group><key at="1" y="0"/><key at="12" y="-10"/><key at="24" y="0"/>
                <art><circle r="20" fill="#ff8800" stroke="#000000" line="3"/></art></group>
            </group>
            <group name="panel" x="100" y="300"><rect w="500" h="500" r="30" fill="#f0e0c0" stroke="#402010" line="4"/>
            </group>)");
    });
    Clip& bob = made->clip("bob");
    const long start = Loop::frameNumber();
    Renderer renderer(1);
    // Rendering follows each step because it is the picture that tells which clips are hidden.
    // Without it the loop would have no ground for leaving the covered clip asleep.
    const auto turn = [&] {
        Loop::advanceTo(Loop::nextDeadline().value());
        renderer.render(Stage::root());
    };
    // A few turns are allowed for the loop to find that the mark is covered; after that it must
    // have no deadline at all.
    for (int i = 0; i < 3 && Loop::nextDeadline(); ++i) turn();
    EXPECT_FALSE(Loop::nextDeadline()) << "nothing that can be seen changes";

    // It keeps time all the same: once the panel goes, it stands where it would have, and plays on in each frame.
    frames(30);
    Loop::runEvent([&] { made->hide("panel"); });
    // The clip's frame is worked out from the frames passed since it was made. After 30 frames,
    // for instance, it stands in 30 % 24 + 1 = 7, whether or not the loop woke for them.
    const auto on_time = [&] { return static_cast<int>((Loop::frameNumber() - start) % 24 + 1); };
    for (int i = 0; i < 4; ++i) {
        turn();
        EXPECT_EQ(bob.currentFrame(), on_time());
        ASSERT_TRUE(Loop::nextDeadline());
        // The mark moves ten pixels in 11 frames one way and 12 the other, less than a pixel a
        // frame. Now and then a frame thus changes nothing, and a wake may lie up to two frames
        // off.
        EXPECT_LE(Loop::nextDeadline().value(), Loop::now() + 2.5 * FRAME_MS)
            << "uncovered, it moves nearly each frame";
    }
    {
        // The picture kept through the covered time must match one drawn from nothing, so no trace
        // of the mark's old places may be left in it.
        Renderer fresh(1);
        fresh.render(Stage::root());
        EXPECT_TRUE(std::ranges::equal(renderer.pixels(), fresh.pixels()));
    }

    // Covered again by a change that the loop does not wake for, it goes back to sleep.
    Loop::runEvent([&] { made->show("panel"); });
    for (int i = 0; i < 3 && Loop::nextDeadline(); ++i) turn();
    EXPECT_FALSE(Loop::nextDeadline());

    // Then a frame with no picture after it, as a hidden window's timers bring, which finds the same; moved out from
    // beneath the panel, it wakes for its frames again before any picture shows it there.
    Loop::runEvent([] {});
    Loop::advanceTo(Loop::nextDeadline().value());
    EXPECT_FALSE(Loop::nextDeadline());
    Loop::runEvent([&] { bob.moveTo(350, 1000); });
    Loop::advanceTo(Loop::nextDeadline().value());
    ASSERT_TRUE(Loop::nextDeadline());
    EXPECT_LE(Loop::nextDeadline().value(), Loop::now() + 2.5 * FRAME_MS);
}

/// The clips that play below a container, counted by walking them.
long playingBelow(const Container& container) {
    // The container itself is not counted, and a hidden clip counts if it plays. The result is the
    // yardstick for the number that each container keeps up to date by itself.
    long count = 0;
    for (const DisplayPtr& child : container.children()) {
        if (Container* inner = child->asContainer()) {
            const Clip* clip = child->asClip();
            count += playingBelow(*inner) + (clip != nullptr && clip->playing() ? 1 : 0);
        }
    }
    return count;
}

/// The frame in which the loop last walked the stage for clips that play.
long walked_in = 0;
void noteWalk() {
    // Registered on the loop's frame signal, this gives the checks a frame number to hold each
    // clip's last advance against.
    walked_in = Loop::frameNumber();
}

/// Checks, below the container, that each container's marks of the children that hold a clip that plays agree with
/// what those children hold, and that each clip that plays and is shown advanced in the loop's last walk, or began
/// to play since.
void expectMarksAndAdvances(const Container& container, int step) {
    // The marks are matched to the children by position, so a child put in or taken out without
    // its mark would shift all those after it. This is asserted first, as the loop below indexes
    // both lists together.
    ASSERT_EQ(container.childrenPlaying().size(), container.children().size()) << "after step " << step;
    for (std::size_t i = 0; i < container.children().size(); ++i) {
        DisplayObject& child = *container.children()[i];
        ASSERT_EQ(container.childrenPlaying()[i], child.playingWithin() > 0) << "child " << i << " after step " << step;
        // Hidden clips are left out, since they need not advance. The comparison is not for
        // equality, because a clip that began to play after the walk has a later frame.
        if (const Clip* clip = child.asClip(); clip != nullptr && clip->playing() && clip->shown()) {
            ASSERT_GE(clip->advancedIn(), walked_in) << "child " << i << " after step " << step;
        }
        if (const Container* inner = child.asContainer()) expectMarksAndAdvances(*inner, step);
    }
}

TEST(Clip, EveryContainerKnowsHowManyClipsPlayBelowIt) {
    // A clip that plays once, and one that loops and brings in a playing clip in its second frame.
    ASSERT_TRUE(ClipLibrary::loadText(R"(<library>
        <clip name="Once" play="once" frames="3"><rect w="4" h="4"><key at="1" x="0"/><key at="3" x="9"/></rect></clip>
        <clip name="Loop" play="loop" frames="2"><frame n="2"><use clip="Once"/></frame></clip>
      </library>)"));
    std::vector<std::shared_ptr<Container>> all{std::make_shared<Container>()};
    Stage::root().addChild(all.front());
    // Each container also marks which of its children hold a clip that plays, and the loop's walk for them goes by
    // those marks alone: in each frame, every clip that plays and is shown advances.
    Loop::onFrame().register_(&noteWalk);
    // The seed is fixed, so a step number in a failure message leads to the same state when the
    // test runs again.
    Random::seed(11);
    const auto any = [&] { return all[toInt(Random::next() * static_cast<double>(all.size() - 1))]; };
    for (int step = 0; step < 400; ++step) {
        // The newest container is picked more often than the rest, so that clips just made soon
        // get a parent; the list grows, and an even choice would leave many of them apart from the
        // tree.
        const std::shared_ptr<Container> one = Random::next() < 0.3 ? all.back() : any();
        const std::shared_ptr<Container> other = any();
        Clip* clip = one->asClip();
        const auto at = static_cast<std::size_t>(toInt(Random::next() * static_cast<double>(other->children().size())));
        Loop::runEvent([&] {
            // The numbers run from 0 to 5, and 5 falls to the default, which changes nothing: a
            // quiet frame is a case too.
            switch (toInt(Random::next() * 6)) {
                case 0: all.push_back(std::make_shared<Clip>(Random::next() < 0.5 ? "Once" : "Loop")); break;
                case 1:
                    // The first container has to stay at the top, and a container must not be put
                    // into itself or into something it holds, as that would close a ring in the
                    // tree.
                    if (one != all.front() && !other->isInside(*one)) other->addChild(one);
                    break;
                case 2: one->removeFromParent(); break;
                case 3:
                    if (clip != nullptr) Random::next() < 0.5 ? clip->play() : clip->stop();
                    break;
                case 4:
                    // Among its children rather than on top, before or after the marks of those that play.
                    if (one != all.front() && !other->isInside(*one)) other->addChildAt(one, at);
                    break;
                default: break;
            }
            // The removal above may have taken the first container off the stage. It is put back
            // in the same event, so that its clips are on the stage when the next frame comes.
            if (all.front()->parent() == nullptr) Stage::root().addChild(all.front());
        });
        frames(1);
        for (const auto& container : all) {
            // Containers off the stage are checked as well, since their counts have to be right
            // when they are put back.
            ASSERT_EQ(container->playingBelow(), playingBelow(*container)) << "after step " << step;
            expectMarksAndAdvances(*container, step);
        }
    }
    // The loop's signal outlives this test, so the callback is taken out again.
    Loop::onFrame().unregister(&noteWalk);
    Stage::root().removeChildren();
}

TEST(Window, DrawsATapAtOnceAndWhatATimerChangesInTheFrameAfterItWakingOnceForBoth) {
    // SDL picks its video driver when the window starts it, so the variable has to be set before
    // the Window is made. The dummy driver needs no screen.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Window window;
    Clip* clip = nullptr;
    Loop::runEvent([&] {
        clip = &stageClip(R"(<rect w="720" h="1280" fill="#204060"/><rect name="mark" w="10" h="10" fill="#ffffff"/>)");
        clip->onTap("", [&] { clip->child("mark").x = 100; });
    });
    // All pending wakes are worked off first, so that the wake measured below comes from the timer
    // alone.
    for (auto wake = window.nextWake(); wake; wake = window.nextWake()) {
        Loop::advanceTo(*wake);
        window.turn();
    }
    window.turn();
    // Between two frames: drawn once, in the next frame, which the timer's event asked for; the window wakes once,
    // then, for both.
    const double timer_at = Loop::now() + FRAME_MS / 2;
    const Scheduled timer = Loop::afterMs(FRAME_MS / 2, [&] { clip->child("mark").x = 50; });
    const double wake = window.nextWake().value();
    // The wake is later than the timer's own time yet within a frame of it: the timer's event and
    // the drawing of its change share one wake. Once it has been drawn, there is nothing left to
    // wake for.
    EXPECT_GT(wake, timer_at);
    EXPECT_LE(wake, timer_at + FRAME_MS);
    Loop::advanceTo(wake);
    EXPECT_EQ(clip->child("mark").x, 50);
    EXPECT_GT(window.turn(), 0);
    EXPECT_FALSE(window.nextWake());

    for (const SDL_EventType type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        // The press and the release go in through SDL's queue, as from a real mouse. The first
        // turn takes them out and runs the tap; the turn after it draws what the tap changed,
        // though the loop's time has not moved.
        SDL_Event press{.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = 2, .y = 2}};
        SDL_PushEvent(&press);
    }
    window.turn();
    EXPECT_GT(window.turn(), 0) << "a tap's change is drawn in the turn after it, without waiting for a frame";
    EXPECT_EQ(clip->child("mark").x, 100);
}

TEST(Window, DrawsNothingWhileHidden) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Window window;
    Clip* clip = nullptr;
    Loop::runEvent([&] { clip = &stageClip(R"(<rect w="10" h="10" fill="#ff0000"/>)"); });
    EXPECT_EQ(window.turn(), 1) << "the first picture is shown whole";
    window.setShown(false);
    // This turn comes before the change so that hiding the window has been dealt with. What is
    // measured next is the moved square alone, and turn() must return 0 for it.
    window.turn();
    Loop::runEvent([&] { clip->x = 50; });
    EXPECT_EQ(window.turn(), 0);
    EXPECT_FALSE(window.nextWake()) << "a frame asked for does not wake a hidden window";
    window.setShown(true);
    // The first turn after showing the window catches up with what changed while it was hidden, so
    // the last one is about the move to 60 only.
    window.turn();
    Loop::runEvent([&] { clip->x = 60; });
    EXPECT_GT(window.turn(), 0);
}

TEST(Clip, MistakesNameTheClip) {
    // Loading does not notice the misspelt attribute; it comes out when the clip is made. That is
    // why this call stands outside errorOf.
    ClipLibrary::loadText("<library><clip name='Typo'><rect w='1' h='1' fil='#000000'/></clip></library>");
    const auto errorOf = [](const auto& attempt) -> std::string {
        try {
            attempt();
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        // An empty text means that nothing was thrown, so a comparison with a message also proves
        // that there was an error.
        return "";
    };
    EXPECT_EQ(errorOf([] { ClipLibrary::make("Typo"); }), "In the clip Typo: <rect> has no attribute fil");
    EXPECT_TRUE(errorOf([] { stageClip("").child("btn_ok"); }).starts_with("The clip Test has no part \"btn_ok\""));
    // A name that no clip has gives a null pointer, whereas a clip with a mistake in it throws.
    EXPECT_EQ(ClipLibrary::make("game.display.effect.Nothing"), nullptr);

    const auto loadError = [&](std::string_view markup) { return errorOf([&] { ClipLibrary::loadText(markup); }); };
    // Fresh is sound and comes before the name already taken. If clips were added one by one it
    // would be in the library by the time the error is found, which the last check rules out.
    EXPECT_EQ(loadError("<library><clip name='Fresh'/><clip name='Typo'/></library>"),
              "There are two clips named Typo");
    EXPECT_EQ(loadError("<library><clip name='Pair'/><clip name='Pair'/></library>"), "There are two clips named Pair");
    EXPECT_FALSE(ClipLibrary::has("Fresh") || ClipLibrary::has("Pair")) << "a library in error adds nothing";
}

TEST(Clip, AShelfOfItsOwnKeepsItsClipsApart) {
    ClipLibrary::loadText("<library><clip name='Sign' w='10' h='10'/></library>");
    {
        static ClipLibrary::Shelf& theirs = ClipLibrary::newShelf();
        // While this object lives, loading and looking up by name go to the other shelf. Leaving
        // the block ends that, and Sign is the clip of width 10 again.
        const ClipLibrary::Within within(theirs);
        EXPECT_FALSE(ClipLibrary::has("Sign"));
        ClipLibrary::loadText("<library><clip name='Sign' w='30' h='30'/><clip name='Theirs'/></library>");
        EXPECT_EQ(Clip("Sign").width(), 30);
    }
    EXPECT_EQ(Clip("Sign").width(), 10);
    EXPECT_FALSE(ClipLibrary::has("Theirs"));
}

TEST(Touch, BubblesAndRespectsCoversMasksAndDisabledButtons) {
    Clip& clip = stageClip(R"(
        <rect name="window" w="100" h="50"/>
        <button name="button" mask="window"><rect w="100" h="100"/></button>
        <text text="label" w="100" h="50"/>
        <rect name="cover" w="100" h="100" alpha="0" visible="false"/>)");
    std::string heard;
    clip.onTap("button", [&] { heard += "b"; });
    // The empty name means the clip itself, which hears a tap that bubbles up from one of its
    // parts, after the part has heard it.
    clip.onTap("", [&] { heard += "c"; });
    const auto tapped = [&](Point point) {
        tap(point);
        // The record is emptied as it is read, so each check sees one tap only.
        return std::exchange(heard, "");
    };
    // The label lies over the button but lets the tap through to it. At y = 60 the mask, 50 high,
    // cuts the button off, so nothing is hit and not even the clip hears the tap.
    EXPECT_EQ(tapped({10, 10}), "bc");
    EXPECT_EQ(tapped({10, 60}), "");
    // An alpha of 0 does not keep the cover from being touched: it takes the tap from the button,
    // and only the clip hears it. Once it is not touchable, the tap reaches the button, which
    // swallows it while disabled.
    clip.show("cover");
    EXPECT_EQ(tapped({10, 10}), "c");
    clip.child("cover").touchable = false;
    clip.setEnabled("button", false);
    EXPECT_EQ(tapped({10, 10}), "");
    clip.setEnabled("button", true);
    clip.child("button").tapped.register_([](TouchEvent& touch) { touch.stopPropagation(); });
    EXPECT_EQ(tapped({10, 10}), "b");
}

TEST(Tween, ALaterTweenTakesOverOnlyItsOwnProperties) {
    Box& box = Stage::root().add<Box>(10, 10);
    int completed = 0;
    // After five frames x is 50. The later tween takes x over and halves it to 25 in its first
    // frame, while y runs on to 100 and still completes this tween. The one on alpha loses its
    // only property, so its callback does not run and completed stays at 1.
    Tween::to(box, 10).x(100).y(100).ease(Ease::linear).onComplete([&] { completed += 1; });
    Tween::to(box, 10).alpha(0).onComplete([&] { completed += 100; });
    frames(5);
    Tween::to(box, 2).x(0).alpha(1).ease(Ease::linear);
    frames(1);
    EXPECT_EQ(box.x, 25);
    frames(4);
    EXPECT_EQ((Point{box.x, box.y}), (Point{0, 100}));
    EXPECT_EQ(completed, 1);

    // A tween from a value puts that value in place at once, before the delay has passed.
    Tween::from(box, 4).y(0).delay(2).onComplete([&] { completed += 100; });
    EXPECT_EQ(box.y, 0);
    // The box goes with its removal from the stage, so the reference must not be used after this
    // line.
    box.removeFromParent();
    frames(10);
    EXPECT_EQ(completed, 1) << "a tween lapses with its target";
}

TEST(Tween, ADelayedTweenWakesTheLoopOnlyOnceItBegins) {
    Box& box = Stage::root().add<Box>(10, 10);
    Loop::runEvent([&] { Tween::to(box, 4).x(40).delay(48).ease(Ease::linear); });
    const long start = Loop::frameNumber();
    std::vector<long> woken;
    while (box.x < 40) {
        Loop::advanceTo(Loop::nextDeadline().value());
        woken.push_back(Loop::frameNumber() - start);
    }
    // After the first wake the loop sleeps through the 48 frames of delay. The four frames of
    // movement are 49 to 52, and the last of them brings x to 40.
    EXPECT_EQ(woken, (std::vector<long>{1, 49, 50, 51, 52})) << "the delay passes in one step";
    EXPECT_EQ(box.x, 40);
}

TEST(Renderer, RedrawingOnlyTheDamageGivesTheSamePictureAsDrawingAll) {
    Clip& clip = stageClip(R"(
        <rect w="720" h="1280" fill="#203040 #405060"/>
        <repeat count="12"><group name="g{i}" x="{noise(i)*500}" y="{noise(i+20)*500}" crop="-50 -50 170 110">
          <circle r="60" fill="#ff8800/0.6" stroke="#ffffff"/><rect w="90" h="30" fill="#0000ff/0.5"/>
          <text name="t{i}" w="150" text="한글 text" outline="#ffffff"/>
        </group></repeat>
        <group name="panel" x="80" y="120"><rect w="300" h="320" r="24" fill="#f0e0c0" stroke="#402010" line="5"/>
        </group>)");
    Random::seed(7);
    // At this scale the edges of the parts fall between whole pixels, where a damaged area that is
    // cut too tight would leave a wrong row or column behind.
    Renderer renderer(0.61);
    for (int step = 0; step < 70; ++step) {
        const int which = 1 + toInt(Random::next() * 12);
        DisplayObject& part = clip.child(cat("g", which));
        // Each step changes one thing in a different way: place, visibility, order, alpha, scale
        // or text. The seventh kind is for the panel, which moves in odd steps and comes to the
        // front in even ones.
        switch (step % 7) {
            case 0: part.moveTo(Random::next() * 500, Random::next() * 500); break;
            case 1: part.visible = !part.visible; break;
            case 2: part.bringToFront(); break;
            case 3: part.alpha = Random::next(); break;
            case 4: part.scale_x = Random::next() * 4 - 2; break;
            case 5: clip.setText(cat("t", which), step); break;
            default:
                // The opaque panel, which hides what changes beneath it, moves or comes to the front.
                if (step % 2 != 0) {
                    clip.child("panel").moveTo(Random::next() * 400, Random::next() * 400);
                } else {
                    clip.child("panel").bringToFront();
                }
        }
        renderer.render(Stage::root());
        // Two frames pass between the pictures to let things come to rest. While its size changes,
        // a part may be drawn stretched, and the fresh renderer that follows draws it sharp.
        frames(2);
        renderer.render(Stage::root());
        Renderer fresh(0.61);
        fresh.render(Stage::root());
        ASSERT_TRUE(std::ranges::equal(renderer.pixels(), fresh.pixels())) << "step " << step;
    }
    // With nothing changed since the last picture, no area is left to redraw.
    EXPECT_TRUE(renderer.render(Stage::root()).empty());
}

TEST(Renderer, WhatLiesBeneathAPartThatKeepsChangingIsDrawnOnceUntilSomethingThereChanges) {
    // A mark that bobs over a mine, and a flame that flickers over a torch, with a label over the mark and the ground
    // beneath everything; then what lies beneath them changes, one way after another.
    Clip& clip = stageClip(R"(
        <group name="ground"><rect w="720" h="1280" fill="#203040 #405060"/></group>
        <group name="mine" x="300" y="400"><rect w="160" h="90" r="12" fill="#806040/0.8"/>
          <circle x="40" y="60" r="30" fill="#c0a060"/></group>
        <group name="torch" x="100" y="400"><rect w="20" h="40" fill="#604020"/></group>
        <group name="mark" x="340" y="380"><circle r="24" fill="#f0d040/0.9" stroke="#ffffff"/></group>
        <group name="flame" x="110" y="395"><circle r="10" fill="#ff6000/0.8"/></group>
        <group name="label" x="320" y="350"><rect w="80" h="20" fill="#ffffff/0.5"/></group>)");
    Renderer renderer(1);
    renderer.render(Stage::root());
    const std::function<void()> changes_beneath[] = {
        [&] { clip.child("mine").alpha = 0.6; },       [&] { clip.child("mine").moveTo(303, 401); },
        [&] { clip.child("torch").moveTo(330, 390); }, [&] { clip.child("label").moveTo(322, 352); },
        [&] { clip.child("mine").visible = false; },   [&] { clip.child("ground").alpha = 0.9; },
        [&] { clip.child("ground").alpha = 1; },
    };
    std::vector<std::uint64_t> layers;
    for (int step = 1; step <= 70; ++step) {
        // This counts 1, 2, 3, 4, 3, 2, 1, 0 over eight steps, so the mark is in a new place in
        // each picture.
        const int bob = step % 8 < 4 ? step % 8 : 8 - step % 8;
        clip.child("mark").y = 380 + 2 * bob;
        if (step % 3 == 0) clip.child("flame").alpha = step % 6 == 0 ? 0.8 : 0.5;
        // Steps 10, 20 and so on to 70 run the seven changes in turn: step 10 takes index 0 and
        // step 70 index 6.
        if (step % 10 == 0) changes_beneath[step / 10 - 1]();
        // The renderer's counter goes on rising, so the layers of one picture are the difference
        // before and after it.
        const std::uint64_t before = renderer.layersDrawn();
        ASSERT_FALSE(renderer.render(Stage::root()).empty()) << step;
        layers.push_back(renderer.layersDrawn() - before);
        Renderer fresh(1);
        fresh.render(Stage::root());
        ASSERT_TRUE(std::ranges::equal(renderer.pixels(), fresh.pixels())) << "step " << step;
    }
    // The mark's rectangle is the ground and the mine, the mark and the label over it; the flame's, in every third
    // picture, the ground, the torch and the flame. Once each has changed in a picture not long before, what lies
    // beneath it is one layer.
    EXPECT_EQ(std::vector(layers.begin(), layers.begin() + 9), (std::vector<std::uint64_t>{4, 3, 6, 3, 3, 5, 3, 3, 5}));
    EXPECT_GT(layers[9], 3) << "the mine changed beneath the mark";
    EXPECT_EQ(layers[10], 3) << "kept again at once for a part that changed lately";
    EXPECT_EQ(std::vector(layers.begin() + 60, layers.begin() + 69),
              (std::vector<std::uint64_t>{3, 3, 5, 3, 3, 5, 3, 3, 5}))
        << "where nothing hides what lies beneath, it lies over black";
}

TEST(Renderer, KeepsItsPictureInMemoryOutsideItAsInItsOwn) {
    Clip& clip = stageClip(R"(
        <rect w="720" h="1280" fill="#203040/0.7"/>
        <circle name="ball" x="100" y="100" r="60" fill="#ff8800/0.6" stroke="#ffffff"/>
        <text name="label" x="300" y="600" w="200" text="text" outline="#ffffff"/>)");
    constexpr double SCALE = 0.37;
    Renderer own(SCALE);
    // Longer rows than the picture's, and rows above and below it, which it leaves alone.
    constexpr std::uint32_t UNTOUCHED = 0x5A5A5A5A;
    // Rows are 13 pixels longer than the picture, which starts 5 pixels in and 3 rows down.
    // Writing with the wrong row length, or one pixel over any edge, would therefore hit memory
    // that still holds the pattern.
    const int width = own.width();
    const int height = own.height();
    const int row = width + 13;
    const int left = 5;
    const int top = 3;
    std::vector<std::uint32_t> memory(static_cast<std::size_t>(row * (height + 2 * top)), UNTOUCHED);
    const auto at = [&](int x, int y) { return static_cast<std::size_t>((top + y) * row + left + x); };
    // The picture's own area begins empty, as the other renderer's does. The pattern around it
    // stays in place.
    for (int y = 0; y < height; ++y) std::fill_n(&memory[at(0, y)], width, 0);
    // The stride is given in bytes, four to a pixel.
    Renderer outside(SCALE, {.pixels = &memory[at(0, 0)], .stride = row * 4});
    for (int step = 0; step < 4; ++step) {
        Loop::runEvent([&] {
            clip.child("ball").moveTo(100 + 70 * step, 300);
            clip.setText("label", step);
        });
        outside.render(Stage::root());
        own.render(Stage::root());
        EXPECT_TRUE(std::ranges::equal(outside.pixels(), own.pixels())) << "step " << step;
        EXPECT_EQ(outside.png(), own.png()) << "step " << step;
        std::size_t untouched = 0;
        for (const std::uint32_t pixel : memory) untouched += pixel == UNTOUCHED ? 1 : 0;
        // Every pixel outside the picture must still hold the pattern, and none inside may: with a
        // picture of width * height, that leaves exactly the rest of the memory.
        EXPECT_EQ(untouched, memory.size() - static_cast<std::size_t>(width * height)) << "step " << step;
    }
}

/// A square whose colour is a plain field, which nothing counts as a change of its look, and which counts its walks.
class PlainSquare : public DisplayObject {
public:
    static DrawingPtr square(Color color) {
        return std::make_shared<ShapeDrawing>(Path::rectangle({0, 0, 50, 50}), ShapeStyle{color});
    }

    DrawingPtr drawing = square({1, 0, 0, 1});
    // Collecting is const, so the counter has to be mutable to be raised there.
    mutable int walks = 0;

    Rect bounds() const override { return {0, 0, 50, 50}; }
    void collectContent(Scene& scene, const Placement& placement) const override {
        ++walks;
        addToScene(scene, drawing, placement, partKey());
    }
};

TEST(Renderer, APictureInWhichNoLookChangedLeavesTheTreeUnwalkedAndTheCheckFindsAChangeNotCounted) {
    // The check for uncounted changes is switched off at first, so that the walks counted are
    // those the renderer needs for itself.
    Renderer::checkUntracked({});
    auto& square = Stage::root().add<PlainSquare>();
    Renderer renderer(1);
    EXPECT_FALSE(renderer.render(Stage::root()).empty());
    EXPECT_TRUE(renderer.render(Stage::root()).empty());
    EXPECT_EQ(square.walks, 1);
    square.x = 10;
    EXPECT_FALSE(renderer.render(Stage::root()).empty());
    // Assigning the value that is already there is not a change, so this picture needs no walk and
    // the count stays at 2.
    square.x = 10;
    square.visible = true;
    EXPECT_TRUE(renderer.render(Stage::root()).empty());
    EXPECT_EQ(square.walks, 2);
    // Another root is walked, though nothing changed.
    Container other;
    renderer.render(other);
    EXPECT_FALSE(renderer.render(Stage::root()).empty());
    EXPECT_EQ(square.walks, 3);

    std::vector<std::string> untracked;
    Renderer::checkUntracked([&](const std::string& what) { untracked.push_back(what); });
    // The new drawing sits in a plain field, so no change is counted for it. The check has to
    // report it, once.
    square.drawing = PlainSquare::square({0, 0, 1, 1});
    renderer.render(Stage::root());
    EXPECT_EQ(untracked.size(), 1U);
    square.drawing = PlainSquare::square({0, 1, 0, 1});
    // This time a counted change goes along with the drawing. The tree is walked because of y, the
    // new colour is picked up on the way, and the list of untracked changes stays at one.
    square.y = 5;
    EXPECT_FALSE(renderer.render(Stage::root()).empty());
    EXPECT_TRUE(renderer.render(Stage::root()).empty());
    EXPECT_EQ(untracked.size(), 1U);
    // The callback holds a reference to a local list, so it has to be taken out before the test
    // returns.
    Renderer::checkUntracked({});
}

TEST(Renderer, AContainerThatStoodStillIsNotWalkedAgainUntilSomethingInItChangesOrItMoves) {
    Renderer::checkUntracked({});
    auto& still = Stage::root().add<Container>();
    const auto& square = still.add<PlainSquare>();
    auto& moving = Stage::root().add<PlainSquare>();
    Renderer renderer(1);
    for (int frame = 0; frame < 5; ++frame) {
        moving.x = frame;
        renderer.render(Stage::root());
    }
    // The pictures after the first found nothing changed in it, and took what it showed from the one before, without
    // walking it again.
    EXPECT_EQ(square.walks, 1);
    EXPECT_EQ(moving.walks, 5);
    const auto drawnAsAfresh = [&] {
        Renderer fresh(1);
        fresh.render(Stage::root());
        return std::ranges::equal(renderer.pixels(), fresh.pixels());
    };
    const auto walkedAgain = [&] {
        // The number of walks is compared before the fresh picture is made, because the fresh
        // renderer walks the same square and would raise the count by one more.
        const int before = square.walks;
        EXPECT_FALSE(renderer.render(Stage::root()).empty());
        return square.walks - before == 1 && drawnAsAfresh();
    };
    // The square is held here by a const reference, so the change goes through the container's
    // list of children.
    still.children().front()->y = 20;
    EXPECT_TRUE(walkedAgain()) << "a change within it";
    still.x = 30;
    EXPECT_TRUE(walkedAgain()) << "moved";
    still.visible = false;
    renderer.render(Stage::root());
    // The square changes while its container is not shown. If the container came back with what
    // was kept of it from before, the square would stand in its old place.
    still.children().front()->x = 100;
    still.visible = true;
    EXPECT_FALSE(renderer.render(Stage::root()).empty());
    EXPECT_TRUE(drawnAsAfresh()) << "what changed while it was hidden";
}

TEST(Renderer, WhatComesToRestInAContainerThatStandsStillIsDrawnSharpAllTheSame) {
    // A text drawn stretched while its size changes, in a group that then stands still and is kept, while a square
    // beside it moves in every picture.
    Clip& clip = stageClip(
        R"(<group name="box" x="40" y="100"><text w="600" text="Sharp and clear, 또렷한 한글" outline="#ffffff"/>
        </group>)");
    auto& moving = Stage::root().add<PlainSquare>();
    Renderer renderer(1);
    renderer.render(Stage::root());
    frames(2);
    // The text was rasterised at scale 1, so right after this it may be shown stretched from that
    // raster.
    clip.child("box").setScale(1.7);
    for (int picture = 0; picture < 6; ++picture) {
        moving.x = picture * 10;
        renderer.render(Stage::root());
        // Only the pictures after this point find the text at rest. The renderer must then replace
        // the stretched text although nothing in the group has changed since, or the fresh picture
        // would differ.
        if (picture == 3) frames(2);
    }
    Renderer fresh(1);
    fresh.render(Stage::root());
    EXPECT_TRUE(std::ranges::equal(renderer.pixels(), fresh.pixels()));
}

TEST(Renderer, RastersOnWholePixelsLookAsTheirDrawingsPaintedThere) {
    // Opaque and translucent, at the frame's edges, a group faded over others; each drawing is one fill, as a stroke
    // over a fill is faded together in a raster and apart when painted.
    stageClip(R"(
        <rect w="720" h="1280" fill="#203040"/>
        <group x="-40" y="30"><circle r="70" fill="#ff8800"/></group>
        <group x="300" y="1230" alpha="0.37"><rect w="200" h="90" r="20" fill="#10e0a0/0.8"/></group>
        <group x="260" y="400"><rect w="300" h="200" fill="#f0e0c0/0.5"/><circle r="50" fill="#0000ff/0.3"/></group>)");
    Renderer renderer(1);
    renderer.render(Stage::root());
    // The same scene is collected a second time and its items are painted straight onto a canvas,
    // in order, with no raster between. Both results are then compared channel by channel, and the
    // largest difference counts.
    Scene scene;
    Stage::root().collect(scene, Renderer::onDevice(1));
    Canvas painted(renderer.width(), renderer.height());
    for (const SceneItem& item : scene) painted.paint(item);
    int most = 0;
    for (std::size_t i = 0; i < painted.pixels().size(); ++i) {
        for (int shift = 0; shift < 32; shift += 8) {
            const int one = static_cast<int>(renderer.pixels()[i] >> shift & 0xFF);
            const int other = static_cast<int>(painted.pixels()[i] >> shift & 0xFF);
            most = std::max(most, std::abs(one - other));
        }
    }
    // Within the rounding of a translucent layer.
    EXPECT_LE(most, 2);
}

/// A mark of that colour on a plain ground, beneath an opaque panel with rounded corners.
Clip& markBeneathPanel(const std::string& mark_fill) {
    return stageClip(R"(
        <rect w="720" h="1280" fill="#203040"/>
        <group name="mark" x="300" y="500"><circle r="20" fill=")" +
                     mark_fill + R"("/></group>
        <group name="panel" x="100" y="300"><rect w="500" h="500" r="30" fill="#f0e0c0" stroke="#402010" line="4"/>
        </group>)");
}

TEST(Renderer, DrawsNothingForWhatChangesBeneathSomethingOpaque) {
    Clip& clip = markBeneathPanel("#ff8800/0.7");
    Renderer renderer(1);
    renderer.render(Stage::root());
    DisplayObject& mark = clip.child("mark");
    DisplayObject& panel = clip.child("panel");
    // The second argument tells whether the picture should have anything to redraw. Either way it
    // must look like a fresh one, so a change that is wrongly left out shows up as well.
    const auto check = [&](const char* what, bool drawn) {
        EXPECT_EQ(!renderer.render(Stage::root()).empty(), drawn) << what;
        Renderer fresh(1);
        fresh.render(Stage::root());
        EXPECT_TRUE(std::ranges::equal(renderer.pixels(), fresh.pixels())) << what;
    };
    mark.moveTo(320, 520);
    check("moved beneath the panel's rounded face", false);
    mark.visible = false;
    check("gone from beneath it", false);
    mark.visible = true;
    check("back beneath it", false);
    // The panel starts at 100, 300 with corners of radius 30. A mark of radius 20 around 110, 310
    // reaches past the curve, where the opaque panel does not cover it.
    mark.moveTo(110, 310);
    check("where a rounded corner shows what is beneath", true);
    // The mark ends up hidden, yet the corner that it leaves has to be drawn again, so this counts
    // as drawn.
    mark.moveTo(320, 520);
    check("back beneath its face", true);
    panel.moveTo(150, 300);
    check("the panel moved", true);
    mark.bringToFront();
    check("above the panel", true);
    mark.moveTo(330, 530);
    check("moved above it", true);
}

/// What the object shows, as a picture of scale 1 of the whole stage has it.
std::vector<SceneItem> shownBy(const DisplayObject& object) {
    Scene own;
    // This scene is collected from the object alone and is used only for the keys of its items.
    // The items returned come from the whole stage's scene and so have the places that the picture
    // gives them.
    object.collect(own, {});
    Scene all;
    Stage::root().collect(all, Renderer::onDevice(1));
    std::vector<SceneItem> items;
    for (const SceneItem& item : all) {
        if (std::ranges::any_of(own, [&](const SceneItem& one) { return one.key == item.key; })) items.push_back(item);
    }
    // Each item of the object has to be found in the stage's scene; one left out would weaken the
    // checks that use the result.
    EXPECT_EQ(items.size(), own.size());
    return items;
}

TEST(Renderer, FindsWhatIsHiddenBeneathSomethingOpaqueAsTheLastPictureHasIt) {
    Clip& clip = markBeneathPanel("#ff8800");
    DisplayObject& mark = clip.child("mark");
    DisplayObject& panel = clip.child("panel");
    Renderer renderer(1);
    struct Step {
        const char* what;
        std::function<void()> change;
        bool hidden;
    };
    // The panel is 500 pixels square, so at 400, 700 it reaches down to 1200: a mark of radius 20
    // at 670, 920 is beneath it, and one at 650, 1250 is out. Moved to 400, 800 it covers that one
    // too. The steps build on one another, so their order matters.
    const std::vector<Step> steps = {
        {"beneath the panel's face", [] {}, true},
        {"moved out from beneath it", [&] { mark.moveTo(650, 900); }, false},
        {"moved as the panel moves over it",
         [&] {
             mark.moveTo(660, 910);
             panel.moveTo(400, 700);
         },
         true},
        {"moved beneath the panel that stands still", [&] { mark.moveTo(670, 920); }, true},
        {"moved out below it", [&] { mark.moveTo(650, 1250); }, false},
        {"standing still as the panel moves over it", [&] { panel.moveTo(400, 800); }, true},
        {"moved to where a rounded corner shows it", [&] { mark.moveTo(405, 805); }, false},
    };
    for (const Step& step : steps) {
        step.change();
        renderer.render(Stage::root());
        const std::vector<SceneItem> items = shownBy(mark);
        EXPECT_EQ(Renderer::hiddenBeneath(1, items), step.hidden) << step.what;
        // Asked again of the same picture, it answers as it did.
        EXPECT_EQ(Renderer::hiddenBeneath(1, items), step.hidden) << step.what;
    }
}

/// A full-screen art of gradients and paths, as the stage shows it at a scale of 1.3.
SceneItem largeArt() {
    stageClip(R"(<art>
        <rect w="720" h="1280" fill="#203040 #c8622d@0.4 #e8b774"/>
        <circle x="360" y="500" r="330" fill="radial #f2c14e/0.85 #f2c14e/0.3@0.5 #f2c14e/0"/>
        <repeat count="9"><path x="360" y="700" fill="#f8ecd4/0.3" stroke="#1c1210" line="3"
          d="M0 0L{700*cos(40*i)} {700*sin(40*i)}L{700*cos(40*i+15)} {700*sin(40*i+15)}Z"/></repeat>
      </art>)");
    Scene scene;
    // At a scale of 1.3 the art measures 936 by 1664 pixels. The shapes inside one art element
    // make a single drawing, which is why the scene has one item.
    Stage::root().collect(scene, {.matrix = Matrix::scaling(1.3)});
    EXPECT_EQ(scene.size(), 1u);
    return scene.at(0);
}

/// Gradients may round one level apart where a band begins; a band's pixels out of place are far more.
bool nearlyEqual(const Canvas& a, const Canvas& b) {
    return std::ranges::equal(a.pixels(), b.pixels(), [](std::uint32_t one, std::uint32_t other) {
        for (int shift = 0; shift < 32; shift += 8) {
            if (std::abs(static_cast<int>(one >> shift & 255) - static_cast<int>(other >> shift & 255)) > 1)
                return false;
        }
        return true;
    });
}

/// Paints nothing, and counts the pixels that it is asked to paint.
class CountingDrawing : public Drawing {
public:
    explicit CountingDrawing(const Rect& bounds) { bounds_ = bounds; }
    void paint(Canvas& canvas) const override {
        // The bounds are brought to the canvas's pixels, rounded outwards and cut to the area that
        // may be painted, so a canvas for one band adds only the pixels of that band.
        const Rect asked = canvas.matrix().apply(bounds_).roundedOut().intersected(canvas.clipArea());
        if (!asked.empty()) pixels += toInt(asked.w * asked.h);
    }
    bool paintsOnAnyThread() const override { return true; }

    // Bands are painted on several threads at once, so the count has to be atomic.
    mutable std::atomic<int> pixels = 0;
};

TEST(Renderer, ALargeRasterPaintedInBandsOnSeveralThreadsMatchesOnePaintedWhole) {
    const SceneItem art = largeArt();
    const Rect area = art.matrix.apply(art.drawing->bounds()).roundedOut();
    const auto banded = Canvas::rasterise(*art.drawing, art.matrix.withoutTranslation(), area);
    Canvas whole(banded->width, banded->height);
    // The raster's first pixel is the corner of its area, so the whole canvas is shifted by the
    // same amount before painting. Otherwise the two would differ by their place alone.
    whole.transform(Matrix::translation(-area.x, -area.y) * art.matrix.withoutTranslation());
    art.drawing->paint(whole);
    EXPECT_TRUE(nearlyEqual(*banded, whole));
}

TEST(Renderer, ALargePictureStartsOnAHugePageAndCountsTheWholePagesItTakes) {
    constexpr std::size_t HUGE_PAGE = 2 * 1024 * 1024;
    // The window's picture and one just over a huge page; one smaller than a huge page takes what its pixels do.
    const std::tuple<int, int, std::size_t> cases[] = {{720, 1280, 2 * HUGE_PAGE}, {725, 725, 2 * HUGE_PAGE}};
    for (const auto& [width, height, taken] : cases) {
        const Canvas canvas(width, height);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(canvas.pixels().data()) % HUGE_PAGE, 0U) << width;
        EXPECT_EQ(canvas.memoryBytes(), taken) << width;
        EXPECT_TRUE(std::ranges::all_of(canvas.pixels(), [](std::uint32_t pixel) { return pixel == 0; })) << width;
    }
    const Canvas small(300, 300);
    EXPECT_EQ(small.memoryBytes(), 300U * 300 * 4);
}

TEST(Renderer, AFilteredArtInBandsIsRasterisedOnceAndMatchesThePlainOneFiltered) {
    const SceneItem art = largeArt();
    // It covers the same pixels as the art and is painted beside it in the same composite, so its
    // count tells how many pixels the bands asked for. Bands that overlapped would raise it above
    // the area's size.
    const auto counting = std::make_shared<CountingDrawing>(art.matrix.apply(art.drawing->bounds()));
    SceneItem counted;
    counted.drawing = counting;
    const ColorMatrix sepia{0.39, 0.35, 0.19, 0, 0, 0.35, 0.31, 0.17, 0, 0, 0.27, 0.24, 0.13, 0, 0, 0, 0, 0, 1, 0};
    const CompositeDrawing filtered({art, counted}, sepia);
    const Rect area = filtered.bounds().roundedOut();
    const auto banded = Canvas::rasterise(filtered, {}, area);
    EXPECT_EQ(counting->pixels, toInt(area.w * area.h)) << "each band rasterises its own rows and no more";

    Canvas plain(banded->width, banded->height);
    plain.transform(Matrix::translation(-area.x, -area.y) * art.matrix);
    art.drawing->paint(plain);
    // The filter is applied to the finished picture here, whereas the composite is filtered band
    // by band; the two ways must agree.
    plain.filter(sepia);
    EXPECT_TRUE(nearlyEqual(*banded, plain));
}

/// Paints another drawing, and counts how often.
class PaintCounting : public Drawing {
public:
    explicit PaintCounting(DrawingPtr inner) : inner_(std::move(inner)) {
        // Bounds and hash are taken over from the inner drawing, so that it is measured and
        // recognised as that one is.
        bounds_ = inner_->bounds();
        hash_ = inner_->hash();
    }
    void paint(Canvas& canvas) const override {
        ++paints;
        inner_->paint(canvas);
    }
    bool quickToPaint() const override { return true; }

    mutable int paints = 0;

private:
    DrawingPtr inner_;
};

TEST(Renderer, ASmallDrawingThatChangesItsSizeInALoopIsKeptAtEachSize) {
    Clip& flag = stageClip(R"(<path d="M0 0L36 4L30 25L2 20Z" fill="#a83a2a" stroke="#3a1a10" line="2"/>)");
    Scene scene;
    flag.collect(scene, {});
    ASSERT_EQ(scene.size(), 1u);
    // The drawing is taken from the flag's scene and wrapped. The flag itself goes with the line
    // after, so its reference must not be used again.
    const auto counted = std::make_shared<PaintCounting>(scene[0].drawing);
    Stage::root().removeChildren();
    Shape& waving = Stage::root().add<Shape>(counted);
    waving.moveTo(300, 280);
    Renderer renderer(1);
    renderer.render(Stage::root());
    ASSERT_EQ(counted->paints, 1) << "standing still, it is rasterised";
    // The sizes begin away from 1, the one rasterised above, and end with it. Each round therefore
    // has three sizes that were not kept at first and one that was.
    constexpr double WIDTHS[] = {0.95, 0.85, 0.9, 1};
    const auto wave = [&] {
        const int before = counted->paints;
        for (const double width : WIDTHS) {
            frames(1);
            waving.scale_x = width;
            renderer.render(Stage::root());
        }
        return counted->paints - before;
    };
    EXPECT_EQ(wave(), 3) << "the first time round, painted in each frame but the one of the size it was kept at";
    EXPECT_EQ(wave(), 3) << "the second, painted once more at each of the other sizes, to be kept";
    EXPECT_EQ(wave(), 0) << "and from then on only copied";
    Renderer fresh(1);
    fresh.render(Stage::root());
    EXPECT_TRUE(std::ranges::equal(renderer.pixels(), fresh.pixels())) << "as it would be shown standing still";

    // One as large as a panel is painted in each frame all the same: kept at each size, it would crowd out of the
    // cache what stands still.
    waving.setScale(12);
    // At twelve times its size the flag's path spans about 432 by 300 pixels. Three rounds of four
    // sizes must then paint 12 times, none of them from a kept raster.
    const int before = counted->paints;
    for (int time = 0; time < 3; ++time) {
        for (const double width : WIDTHS) {
            frames(1);
            waving.scale_x = 12 * width;
            renderer.render(Stage::root());
        }
    }
    EXPECT_EQ(counted->paints - before, 12);
}

TEST(Bitmap, FiltersEncodesAndRefusesBrokenPictures) {
    BitmapData data(20, 20);
    // The box fills the upper right quarter with 200, 100, 0. The filter gives each channel 0.3 *
    // (200 + 100 + 0) = 90, which is 0x5A, and the pixel at 5, 5 was never painted and stays 0.
    data.draw(Box(10, 10, {Color::rgb(0xC86400)}), Matrix::translation(10, 0));
    data.applyFilter({0.3, 0.3, 0.3, 0, 0, 0.3, 0.3, 0.3, 0, 0, 0.3, 0.3, 0.3, 0, 0, 0, 0, 0, 1, 0});
    Stage::root().add<Bitmap>(BitmapData::decode(data.encode(ImageFormat::png)));
    EXPECT_EQ(pixelAt(15, 5), 0x5A5A5A);
    EXPECT_EQ(pixelAt(5, 5), 0);

    for (const ImageFormat format : {ImageFormat::png, ImageFormat::jpeg}) {
        const std::string bytes = data.encode(format);
        EXPECT_NE(BitmapData::decode(bytes), nullptr);
        // Thirty bytes short, a picture must be refused as a whole and not be shown in part.
        EXPECT_EQ(BitmapData::decode(bytes.substr(0, bytes.size() - 30)), nullptr);
    }
    EXPECT_EQ(BitmapData::decode("<html>"), nullptr);
}

TEST(Text, HtmlToleratesAnything) {
    // Tags closed in the wrong order, or once too often, leave the text as it is, and a "<" that
    // begins no tag stays a character. A reference to half a surrogate pair and a stray byte each
    // become one replacement character.
    const std::pair<std::string, const char*> cases[] = {{"<font color='#FF0000'>a<b>b</font>c</b></b>", "abc"},
                                                         {"a<br/>b<BR>c\nd", "a\nb\nc\nd"},
                                                         {"1 < 2 & 3 <b", "1 < 2 & 3 <b"},
                                                         {"<img src='x'>&#xD800;\xFF", "\uFFFD\uFFFD"},
                                                         {escapeHtml("<b>&'$2\""), "<b>&'$2\""}};
    for (const auto& [html, text] : cases) EXPECT_EQ(RichText::html(html).text, text);
}

TEST(Text, ShrinksToFitBeforeItIsCut) {
    TextField field({.size = 30}, 150, 40);
    field.setText("Hall of Heroes");
    // The small excess allows for rounding in the scaled width.
    EXPECT_LE(field.textWidth(), 150.01);
    EXPECT_FALSE(field.clipped());
    field.setText("The Hall of All the Heroes of Greece");
    EXPECT_TRUE(field.clipped());
    // With wrapping and growth the text goes over several lines, and the field's height follows
    // the text and not the 40 it was made with.
    field.setStyle({.size = 30, .wrap = true, .grow = true});
    EXPECT_GT(field.height(), 100);
}

TEST(Text, FindsTheTopOfTheNextLine) {
    // A width of 60 at size 30 puts the words on separate lines. A place exactly at a line's top
    // gives that line, one pixel further gives the next, and anything past the last line gives the
    // bottom of the text.
    const auto text = TextDrawing::make(RichText{"one two three"}, {.size = 30, .wrap = true}, {60, 0});
    const double second = text->lineTopFrom(1);
    EXPECT_GE(second, 30);
    EXPECT_EQ(text->lineTopFrom(0), 0);
    EXPECT_EQ(text->lineTopFrom(second), second);
    EXPECT_GE(text->lineTopFrom(second + 1), second + 30);
    EXPECT_EQ(text->lineTopFrom(1000), text->extent().bottom());
}

TEST(Text, AClockThatTicksIsLaidOutAFewSecondsAheadOfItsTime) {
    TextField field({.size = 24}, 160, 30);
    const auto shown = [&](const std::string& text) {
        field.setText(text);
        Scene scene;
        field.collect(scene, {});
        return scene.size() == 1 ? scene[0].drawing : nullptr;
    };
    const auto texts = [](const DrawingPtr& drawing) {
        std::vector<std::string> all;
        for (const DrawingPtr& next : drawing->upcoming()) all.emplace_back(next->text());
        return all;
    };
    EXPECT_TRUE(texts(shown("(00:01:00)")).empty()) << "one showing tells nothing of the next";
    // Two texts in a row show that the clock counts down by a second, so the seven that follow, 58
    // to 52, are laid out ahead.
    const DrawingPtr ticked = shown("(00:00:59)");
    const std::vector<DrawingPtr> ahead = ticked->upcoming();
    EXPECT_EQ(texts(ticked), (std::vector<std::string>{"(00:00:58)", "(00:00:57)", "(00:00:56)", "(00:00:55)",
                                                       "(00:00:54)", "(00:00:53)", "(00:00:52)"}));
    ASSERT_EQ(ahead.size(), 7U);
    for (int second = 58; second >= 52; --second) {
        // The drawings themselves are compared, not their texts: each tick has to take up the very
        // object that was laid out for it.
        EXPECT_EQ(shown(cat("(00:00:", second, ")")), ahead.at(58 - second)) << second;
    }
    EXPECT_EQ(texts(shown("(00:00:51)")).front(), "(00:00:50)") << "laid out again once all of them were shown";

    // A clock that takes turns with a word comes back a few seconds on, where it was foreseen.
    const std::vector<DrawingPtr> after_word = shown("(00:00:43)")->upcoming();
    EXPECT_TRUE(texts(shown("Now open")).empty());
    ASSERT_EQ(after_word.size(), 7U);
    EXPECT_EQ(shown("(00:00:40)"), after_word.at(2));

    const struct {
        const char* before;
        const char* now;
        std::vector<std::string> ahead;
    } cases[] = {
        {"Ends in 00:59", "Ends in 01:00", {"Ends in 01:01", "Ends in 01:02"}},
        {"09:59:58", "10:00:00", {"10:00:01", "10:00:02"}},
        {"00:00:03", "00:00:02", {"00:00:01", "00:00:00"}},
        {"Lv.3 00:10", "Lv.4 00:09", {}},
        {"12:30", "12:30 ", {}},
        {"00:00:10", "00:05:00", {}},
        {"Rank 12", "Rank 11", {}},
        {"1:2:3", "1:2:2", {}},
    };
    for (const auto& [before, now, wanted] : cases) {
        TextField other({.size = 24}, 160, 30);
        other.setText(before);
        Scene first;
        other.collect(first, {});
        other.setText(now);
        Scene second;
        other.collect(second, {});
        const std::vector<std::string> got = texts(second[0].drawing);
        // The list may run on past what a case names, so only its beginning is compared. For
        // 00:00:03 and then 00:00:02 it has to begin with 01 and 00. A case that names nothing
        // needs an empty list, which the last line checks.
        const auto upto = got.begin() + static_cast<long>(std::min(got.size(), wanted.size()));
        EXPECT_EQ(std::vector(got.begin(), upto), wanted) << before << " -> " << now;
        EXPECT_EQ(got.empty(), wanted.empty()) << before << " -> " << now;
    }

    // In another look, what was laid out ahead is not what would be shown.
    const std::vector<DrawingPtr> old_look = shown("(00:00:35)")->upcoming();
    ASSERT_FALSE(old_look.empty());
    // The new colour makes a different drawing of the same text, so what was laid out for 34
    // seconds before must not be taken up.
    field.setColor(Color::rgb(0xFF0000));
    EXPECT_NE(shown("(00:00:34)"), old_look.front());
}

TEST(Renderer, WhatIsLikelyToFollowADrawingIsRasterisedAlongWithIt) {
    class Foreseeing : public Drawing {
    public:
        Foreseeing(std::uint64_t hash, double width, std::vector<DrawingPtr> next) : next_(std::move(next)) {
            bounds_ = {0, 0, width, 10};
            hash_ = hash;
        }
        void paint(Canvas& /*unused*/) const override { ++paints; }
        std::vector<DrawingPtr> upcoming() const override { return next_; }
        mutable int paints = 0;

    private:
        std::vector<DrawingPtr> next_;
    };
    const auto later = std::make_shared<Foreseeing>(2, 30, std::vector<DrawingPtr>{});
    const auto soon = std::make_shared<Foreseeing>(1, 20, std::vector<DrawingPtr>{later});
    // The third drawing can be reached in two ways, directly and through the second, so a cache
    // that followed both without looking would paint it twice.
    const auto now = std::make_shared<Foreseeing>(0, 10, std::vector<DrawingPtr>{soon, later});
    RasterCache cache(1 << 20);
    const SceneItem item{{}, now};
    EXPECT_EQ(cache.get(item, {}).area.w, 10) << "the raster asked for, not one of those made along with it";
    const SceneItem next_item{{}, soon};
    const SceneItem last_item{{}, later};
    // Asking with find does not make a raster, so a result here shows that the first get has
    // already made it.
    ASSERT_NE(cache.find(next_item, {}), nullptr);
    ASSERT_NE(cache.find(last_item, {}), nullptr);
    EXPECT_EQ(cache.find(last_item, {})->area.w, 30);
    EXPECT_EQ(now->paints + soon->paints + later->paints, 3) << "each once";
    cache.get(next_item, {});
    EXPECT_EQ(later->paints, 1) << "what is kept is not rasterised again";
}

TEST(Text, ATextThatTurnsBetweenAFewValuesIsLaidOutOnce) {
    const TextStyle style{.size = 24};
    // Only a weak reference is held, so the word's drawing lives on only if the text code itself
    // keeps what it made lately.
    std::weak_ptr<const TextDrawing> word = TextDrawing::make(RichText{"Now open"}, style, {120, 30});
    // A clock that counts down between two showings of the word; nothing holds the word meanwhile.
    for (int second = 59; second > 50; --second) {
        const auto clock = TextDrawing::make(RichText{cat("00:14:", second)}, style, {120, 30});
        EXPECT_FALSE(word.expired()) << second;
    }
    // The lock is given up at once and only the address is kept, for comparison with what is made
    // for the same word below.
    const TextDrawing* const first = word.lock().get();
    EXPECT_EQ(TextDrawing::make(RichText{"Now open"}, style, {120, 30}).get(), first);
    // What was made long ago is let go once nothing shows it.
    for (int n = 0; n < 100; ++n) TextDrawing::make(RichText{cat("line ", n)}, style, {120, 30});
    EXPECT_TRUE(word.expired());
}

/// The scale that fitting took when it laid the text out again at each step of 5 %, down to the smallest size: the
/// largest step at which the lines, laid out that much wider, are low enough once scaled; else the smallest.
double steppedScale(const RichText& text, const TextStyle& style, Point box) {
    // Text is not made smaller than 18, so a size of 30 stops at a scale of 0.6, and a size below
    // 18 is not scaled at all.
    const double smallest = std::min(1.0, 18 / style.size);
    for (double scale = 1;; scale = std::max(smallest, scale - 0.05)) {
        // At a scale of 0.8, for example, a box 400 wide is laid out 500 wide, since the lines are
        // drawn smaller afterwards. Their height is then scaled and may pass the box by 3.
        const auto wide = TextDrawing::make(text, style, {box.x / scale, 0});
        if (wide->extent().h * scale <= box.y + 3 || scale <= smallest) return scale;
    }
}

TEST(Text, FitsAParagraphAtTheLargestStepThatFits) {
    const struct {
        std::string text;
        double size;
        Point box;
    } cases[] = {
        {"one two three", 30, {400, 100}},         {repeated("word ", 40), 30, {300, 200}},
        {repeated("word ", 60), 30, {300, 200}},   {repeated("가나다 ", 30), 24, {250, 120}},
        {repeated("unbroken", 30), 26, {280, 90}}, {repeated("word ", 400), 30, {200, 100}},
    };
    for (const auto& [text, size, box] : cases) {
        SCOPED_TRACE(text.substr(0, 20));
        const TextStyle style{.size = size, .wrap = true};
        const double scale = steppedScale(RichText{text}, style, box);
        const auto fitted = TextDrawing::make(RichText{text}, style, box);
        const auto wide = TextDrawing::make(RichText{text}, style, {box.x / scale, 0});
        const bool fits = wide->extent().h * scale <= box.y + 3;
        // When even the smallest step is too tall, the text must be reported as cut. When it fits,
        // its size has to be that of the stepped layout, scaled, almost to the last digit.
        EXPECT_EQ(fitted->clipped(), !fits);
        if (fits) {
            EXPECT_NEAR(fitted->extent().h, wide->extent().h * scale, 1e-6);
            EXPECT_NEAR(fitted->extent().w, wide->extent().w * scale, 1e-6);
        }
    }
}

/// A layout of the game's fonts, as a text field makes it.
PangoLayout* layoutOf(const char* text, double size) {
    PangoLayout* layout = pango_layout_new(textContext());
    PangoFontDescription* font = pango_font_description_from_string("Cinzel,NanumGothic Bold");
    // Pango counts sizes in units of 1/PANGO_SCALE. The absolute size is in device units, so no
    // screen resolution comes into it.
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    // The layout keeps its own copy of the description, so this one can be freed. The layout goes
    // to the caller, who has to release it with g_object_unref.
    pango_font_description_free(font);
    pango_layout_set_text(layout, text, -1);
    return layout;
}

/// The alpha of each pixel of an outline stroked at a place, whole or glyph by glyph.
std::vector<int> outlineAlpha(PangoLayout* layout, const Matrix& placed, double line_width, bool whole) {
    Canvas canvas(160, 120);
    canvas.transform(placed);
    cairo_set_source_rgb(canvas.cr, 0, 0, 0);
    if (whole) {
        cairo_set_line_width(canvas.cr, line_width);
        // Round joins, so that the outline made in one piece is drawn as the glyphs' outlines are
        // meant to look.
        cairo_set_line_join(canvas.cr, CAIRO_LINE_JOIN_ROUND);
        pango_cairo_layout_path(canvas.cr, layout);
        cairo_stroke(canvas.cr);
    } else {
        GlyphOutlines::stroke(canvas.cr, layout, line_width, false);
    }
    // cairo may still hold back drawing, so the surface is flushed before its pixels are read
    // directly.
    cairo_surface_flush(canvas.surface);
    std::vector<int> alpha;
    for (const std::uint32_t pixel : canvas.pixels()) alpha.push_back(static_cast<int>(pixel >> 24));
    return alpha;
}

/// Whether each pixel that is more than half covered in one has some cover within a pixel in the other: an outline
/// placed at the whole pixel where its glyph is drawn stands at most half a pixel from the exact one.
bool coversWithinAPixel(const std::vector<int>& one, const std::vector<int>& other) {
    // The sizes 160 and 120 are those of the canvas in outlineAlpha and must change together with
    // it.
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 160; ++x) {
            if (one[y * 160 + x] < 128) continue;
            bool near = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    // At the canvas's edges the neighbours are held inside it, so the index stays
                    // within the list.
                    const int nx = std::clamp(x + dx, 0, 159);
                    const int ny = std::clamp(y + dy, 0, 119);
                    near = near || other[ny * 160 + nx] > 0;
                }
            }
            if (!near) return false;
        }
    }
    return true;
}

TEST(Text, AnOutlineStrokedGlyphByGlyphIsTheOutlineOfTheWholeText) {
    const struct {
        const char* text;
        double size;
        Matrix placed;
        double line_width;
    } cases[] = {
        {"00:14:24", 18, {1, 0, 0, 1, 3.3, 2.7}, 1.4},      {"Now open", 18, {0.6, 0, 0, 0.6, 10.45, 20.2}, 1.4},
        {"War 전쟁 12", 24, {0.8, 0, 0, 1, 5.5, 30.5}, 2},  {"Guild\nWar", 40, {1, 0, 0, 1, 0.25, 0.75}, 4},
        {"LEVEL UP!", 30, {0.9, 0.1, -0.1, 0.9, 12, 8}, 3},
    };
    for (const auto& [text, size, placed, line_width] : cases) {
        SCOPED_TRACE(text);
        PangoLayout* layout = layoutOf(text, size);
        const std::vector<int> whole = outlineAlpha(layout, placed, line_width, true);
        const std::vector<int> glyphs = outlineAlpha(layout, placed, line_width, false);
        g_object_unref(layout);
        const auto sum = [](const std::vector<int>& alpha) { return std::accumulate(alpha.begin(), alpha.end(), 0.0); };
        ASSERT_GT(sum(whole), 0);
        // The total cover may differ by 5%. As that alone would accept ink in the wrong place, the
        // shapes are also compared both ways: one way finds strokes left out, the other strokes
        // too many.
        EXPECT_NEAR(sum(glyphs) / sum(whole), 1, 0.05);
        EXPECT_TRUE(coversWithinAPixel(whole, glyphs));
        EXPECT_TRUE(coversWithinAPixel(glyphs, whole));
    }
}

TEST(Text, AClockStrokesOnlyTheDigitsItHasNotShownBefore) {
    // A size of its own, which no other text on this thread has stroked.
    constexpr double SIZE = 17.25;
    const auto strokes = [](const char* text) {
        PangoLayout* layout = layoutOf(text, SIZE);
        Canvas canvas(160, 40);
        const std::size_t before = GlyphOutlines::strokedOnThisThread();
        GlyphOutlines::stroke(canvas.cr, layout, 1.4, false);
        g_object_unref(layout);
        return GlyphOutlines::strokedOnThisThread() - before;
    };
    // The first clock has five different signs: 0, 1, 2, 4 and the colon. The next brings only the
    // 3, and 10:32:04 is made of signs already stroked, so it needs none.
    EXPECT_EQ(strokes("00:14:24"), 5u);
    EXPECT_EQ(strokes("00:14:23"), 1u);
    EXPECT_EQ(strokes("00:14:23"), 0u);
    EXPECT_EQ(strokes("10:32:04"), 0u);
}

TEST(Text, ServerTextsAreBoundedToTheirKind) {
    const std::string honest = "Φαίδρα \u202Bשָׁלוֹם\u202C Tiếng Việt";
    for (const Written kind : {Written::name, Written::line, Written::body}) {
        // Accents, Hebrew and its direction marks pass through unchanged, as the text is short and
        // the marks are few.
        EXPECT_EQ(bounded(honest, kind), honest);
        const std::size_t most = mostCharactersOf(kind);
        EXPECT_EQ(bounded(repeated("x", 1 << 20), kind), repeated("x", static_cast<int>(most)));
        // Whole characters, however many bytes each takes.
        EXPECT_EQ(bounded(repeated("가", 1 << 16), kind), repeated("가", static_cast<int>(most)));
        // Each broken byte becomes one replacement character, and that character is what counts
        // towards the limit.
        EXPECT_EQ(bounded(repeated("\xFF", 10), kind), repeated("\uFFFD", std::min(10, static_cast<int>(most))));
    }
    EXPECT_EQ(mostCharactersOf(Written::name), 100u);
    EXPECT_EQ(mostCharactersOf(Written::line), 1000u);
    EXPECT_EQ(mostCharactersOf(Written::body), 2000u);
}

TEST(Text, FewMarksStackAndFewDirectionsNest) {
    // In turn: a combining accent, an override to right-to-left and the mark that ends it, then a
    // right-to-left isolate and its own end. Sixteen is the most that may stack or nest, and the
    // count of accents begins anew at the next letter.
    const std::string mark = "\u0301", open = "\u202E", close = "\u202C", isolate = "\u2067", end = "\u2069";
    const std::pair<std::string, std::string> cases[] = {
        {"e" + repeated(mark, 16) + "e", "e" + repeated(mark, 16) + "e"},
        {"e" + repeated(mark, 10000) + "e" + mark, "e" + repeated(mark, 16) + "e" + mark},
        {repeated(mark, 20), repeated(mark, 16)},
        {repeated(open + "a", 16) + repeated(close, 16), repeated(open + "a", 16) + repeated(close, 16)},
        // Those past the depth go with the ends that close them, and the outer ones close as before.
        {repeated(open + "a", 5000) + repeated(close, 5000) + close + "b",
         repeated(open + "a", 16) + repeated("a", 4984) + repeated(close, 16) + close + "b"},
        {repeated(isolate, 20) + "x" + repeated(end, 20), repeated(isolate, 16) + "x" + repeated(end, 16)},
        // A paragraph begins at no depth.
        {repeated(open, 20) + "\n" + repeated(open, 3), repeated(open, 16) + "\n" + repeated(open, 3)},
    };
    for (const auto& [text, thinned] : cases) EXPECT_EQ(withFewMarks(text), thinned);
    // Tags do not get in the way: both ways of making a rich text, from markup and from plain
    // text, thin out the marks.
    EXPECT_EQ(RichText::html("<b>e" + repeated(mark, 40) + "</b>").text, "e" + repeated(mark, 16));
    EXPECT_EQ(RichText::plain(repeated(open, 40)).text, repeated(open, 16));
}

TEST(Input, EditsByCharacterWithinItsLimit) {
    InputField& field = stageClip("<input name='field' w='200' h='50' prompt='Name' max_length='4'/>").input("field");
    EXPECT_EQ(field.entered(), "");
    tap({10, 10});
    ASSERT_EQ(Stage::focus(), &field);
    // The first composition is still open when backspace removes it, so it leaves nothing behind.
    // The line break that comes next turns into a space, and the field is full at four characters:
    // "한a b".
    field.compose("하");
    field.press(Key::backspace);
    field.insert("한");
    field.insert("a\nbcdef");
    EXPECT_EQ(field.entered(), "한a b");
    // Home and one step right put the caret after the first character, so backspace takes that one
    // away. This makes room for the last composition, which goes in at the front.
    field.press(Key::home);
    field.press(Key::right);
    field.press(Key::backspace);
    field.compose("글");
    tap({500, 500});
    EXPECT_EQ(Stage::focus(), nullptr);
    EXPECT_EQ(field.entered(), "글a b") << "leaving the field commits the composition";
}

TEST(Input, WhatIsTypedOverAWholeSelectionReplacesIt) {
    Clip& clip = stageClip(R"(<input name='line' w='300' h='50' prompt='Name' max_length='6'/>
                              <input name='lines' y='100' w='300' h='100' wrap='true'/>)");
    InputField& field = clip.input("line");
    tap({10, 10});
    field.selectAll();
    EXPECT_FALSE(field.allSelected()) << "an empty field has nothing to select";

    struct Case {
        std::vector<Key> keys;
        std::string typed, left;
    };
    // With the whole text selected, an arrow key only drops the selection, with the caret at that
    // end, so the X is added to the text. Home does the same, and erase then takes the M. Odysseus
    // is cut to the six characters that the field allows.
    const Case cases[] = {
        {{}, "Jason", "Jason"},
        {{}, "Odysseus", "Odysse"},
        {{Key::backspace}, "", ""},
        {{Key::erase}, "", ""},
        {{Key::left}, "X", "XMedea"},
        {{Key::right}, "X", "MedeaX"},
        {{Key::home, Key::erase}, "", "edea"},
    };
    for (const Case& given : cases) {
        field.setText("Medea");
        field.selectAll();
        EXPECT_TRUE(field.allSelected());
        for (const Key key : given.keys) field.press(key);
        field.insert(given.typed);
        EXPECT_EQ(field.entered(), given.left) << given.typed;
    }

    field.setText("Medea");
    field.selectAll();
    // The input method shows its syllable first and then commits it. The selection must go with
    // the first step, and the second must replace the composition, or the syllable would stand
    // there twice.
    field.compose("한");
    field.insert("한");
    EXPECT_EQ(field.entered(), "한") << "a composition replaces the selection too";

    int submitted = 0;
    field.submitted.register_([&] { ++submitted; });
    // In a field of one line Enter sends the text and leaves it in place. In the wrapping field
    // below it replaces the selection by a line break, and the count of submissions stays at 1.
    field.press(Key::enter);
    EXPECT_EQ(submitted, 1);
    EXPECT_EQ(field.entered(), "한");

    InputField& lines = clip.input("lines");
    lines.submitted.register_([&] { ++submitted; });
    tap({10, 110});
    lines.insert("Ajax");
    lines.selectAll();
    lines.press(Key::enter);
    EXPECT_EQ(lines.entered(), "\n") << "Enter begins a line in a field of several";
    EXPECT_EQ(submitted, 1);
}

TEST(Input, PartsTheCaretFromTheComposition) {
    InputField& field = stageClip("<input name='field' w='300' h='50' size='30' color='#FFFFFF'/>").input("field");
    tap({10, 10});
    field.insert("가");
    field.compose("다");
    for (const double scale : {0.6, 1.0}) {
        Renderer renderer(scale);
        renderer.render(Stage::root());
        // Above the underline, through the syllable's last stroke.
        const Rect caret = field.caretOnStage();
        // A column counts as inked if one of the rows in the middle part of the caret's height is
        // brighter than 64 in the lowest channel. The text is white, so one channel is enough.
        const auto inked = [&](int column) {
            for (int row = toInt((caret.y + 0.3 * caret.h) * scale); row < toInt((caret.y + 0.6 * caret.h) * scale);
                 ++row) {
                if ((renderer.pixels()[row * renderer.width() + column] & 0xFF) > 64) return true;
            }
            return false;
        };
        // Leftwards from past the caret: the caret alone, then a gap of a pixel or two, then the syllable.
        int column = toInt((caret.x + caret.w) * scale) + 8;
        const int end = column - 20;
        // Each call goes on from the column where the last one stopped and returns how many
        // columns in a row had, or lacked, ink. The calls below thus have to stay in this order:
        // blank, caret, gap.
        const auto run = [&](bool ink) {
            int width = 0;
            for (; column > end && inked(column) == ink; --column) ++width;
            return width;
        };
        run(false);
        EXPECT_LE(run(true), 3) << "the caret is one or two pixels wide at " << scale;
        const int gap = run(false);
        EXPECT_GE(gap, 1) << "at " << scale;
        EXPECT_LE(gap, 3) << "at " << scale;
    }
}

}  // namespace
}  // namespace gorvane
