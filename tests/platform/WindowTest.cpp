/*
 * Tests the game's window against a real X server: the pixels on the screen, the wakes it asks for
 * and the ways its wait ends. Each test first starts an Xvfb of its own through OwnDisplay, which
 * sets DISPLAY, so the window and the second X connections opened afterwards meet on that server;
 * without it the test is skipped. Those second connections play the other clients: they tap,
 * resize or close the window and read pixels back. X events arrive late, so their effects are
 * tried again every 10 ms, for the game's window through turnUntil. Stage and Loop are used
 * through static calls and shared by whatever window is open.
 */
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <thread>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/Cover.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Stage.h"
#include "platform/loop/Loop.h"
#include "platform/render/Renderer.h"
#include "platform/window/Framebuffer.h"
#include "platform/window/Window.h"

namespace gorvane {
namespace {

/// An X server of the test's own, with no window manager, that windows open on.
class OwnDisplay {
public:
    // Returns only once the server takes clients or has failed to start. If the pipe, the fork or
    // the exec fails, no number arrives and running() stays false.
    OwnDisplay() {
        int ready[2];
        if (pipe(ready) != 0) return;
        server_ = fork();
        if (server_ == 0) {
            close(ready[0]);
            // Ended with the test, however it ends, and holding nothing of its output, so that a test that dies
            // leaves no server behind to keep its runner waiting for the output's end.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            const int nowhere = open("/dev/null", O_WRONLY);
            dup2(nowhere, STDOUT_FILENO);
            dup2(nowhere, STDERR_FILENO);
            // The server inherits the pipe's writing end across the exec, so it is told the bare
            // descriptor number.
            const std::string written_to = std::to_string(ready[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", written_to.c_str(), "-screen", "0", "1024x1400x24", "-nolisten", "tcp",
                   nullptr);
            // Reached only if the exec failed. Leaving closes the child's writing end, so the
            // parent reads an end of file instead of a number.
            _exit(127);
        }
        // Must come before the reading: while the parent held a writing end itself, a server that
        // died early would never give it an end of file.
        close(ready[1]);
        // The server writes the number of its display once it takes clients.
        std::string number;
        for (char digit = 0; server_ > 0 && read(ready[0], &digit, 1) == 1 && digit != '\n';) number += digit;
        close(ready[0]);
        // Both SDL and XOpenDisplay(nullptr) take the display from here: "99" and a line end
        // become ":99". A test must therefore make its OwnDisplay before its window, which also
        // makes the window go first at the end.
        if (!number.empty()) setenv("DISPLAY", (":" + number).c_str(), 1);
        running_ = !number.empty();
    }
    ~OwnDisplay() {
        // Covers a failed pipe and a failed fork, which both leave -1; kill with -1 would signal
        // every process it may.
        if (server_ <= 0) return;
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;

    bool running() const { return running_; }

private:
    pid_t server_ = -1;
    bool running_ = false;
};

/// The X server's messages take a moment to reach the window.
bool turnUntil(Window& window, const std::function<bool()>& done) {
    // Sleeps 5 seconds in all before giving up. The condition is called after each turn, so it may
    // itself ask for a frame or advance the loop.
    for (int tries = 0; tries < 500; ++tries) {
        window.turn();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

/// The window named Gorvane, or 0.
::Window gameWindow(Display* display) {
    ::Window root = DefaultRootWindow(display);
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    // Lists only the root's direct children. That suffices because no window manager puts the
    // window inside a frame of its own.
    XQueryTree(display, root, &root, &parent, &children, &count);
    ::Window game = 0;
    for (unsigned i = 0; i < count; ++i) {
        char* name = nullptr;
        // The result is tested first because a window without a name leaves the pointer null, from
        // which no string may be made. Of several matches the last wins, which is the topmost, as
        // the children come from bottom to top.
        if (XFetchName(display, children[i], &name) != 0 && std::string(name) == "Gorvane") game = children[i];
        XFree(name);
    }
    XFree(children);
    return game;
}

/// Gives another client's tap at the middle of the window named Gorvane, first giving that window the focus, as a
/// window manager does when a click brings a window to the front: the focus and the press reach the window together.
void tapToTheFront() {
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    const ::Window root = DefaultRootWindow(display);
    const ::Window game = gameWindow(display);
    ASSERT_NE(game, 0U);
    XWindowAttributes where{};
    XGetWindowAttributes(display, game, &where);
    const int x = where.width / 2;
    const int y = where.height / 2;
    // The pointer really goes to the tapped point, so that its position agrees with the events
    // sent below. A window of 720 by 1280 is tapped at 360, 640.
    XWarpPointer(display, None, game, 0, 0, 0, 0, x, y);
    XSetInputFocus(display, game, RevertToPointerRoot, CurrentTime);
    for (const int type : {ButtonPress, ButtonRelease}) {
        XEvent event{};
        // Root coordinates are the window's position plus the point in it, as the window is a
        // child of the root. The state is that before the event, so button 1 counts as held only
        // in the release.
        event.xbutton = XButtonEvent{.type = type,
                                     .display = display,
                                     .window = game,
                                     .root = root,
                                     .x = x,
                                     .y = y,
                                     .x_root = where.x + x,
                                     .y_root = where.y + y,
                                     .state = type == ButtonPress ? 0U : Button1Mask,
                                     .button = Button1,
                                     .same_screen = True};
        XSendEvent(display, game, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &event);
    }
    // Waits until the server has handled all requests, so the focus change and both events are on
    // their way before the connection closes.
    XSync(display, False);
    XCloseDisplay(display);
}

TEST(Window, TakesTheTapThatBringsItToTheFront) {
    const OwnDisplay display;
    if (!display.running()) GTEST_SKIP() << "Xvfb is not installed";
    Window window;
    ASSERT_TRUE(
        ClipLibrary::loadText("<library><clip name='Pad'><rect w='720' h='1280' fill='#203040'/></clip></library>"));
    int taps = 0;
    Loop::runEvent([&] { Stage::root().add<Clip>("Pad").tapped.register_([&] { ++taps; }); });
    window.turn();

    tapToTheFront();
    EXPECT_TRUE(turnUntil(window, [&] { return taps == 1; })) << "the tap that gave the window the focus was lost";
    // The clip's handler refers to the local counter, so the clip is taken off the stage before
    // the test ends.
    Loop::runEvent([] { Stage::root().removeChildren(); });
    window.turn();
}

TEST(Window, DrawsNothingWhileCovered) {
    const OwnDisplay display;
    if (!display.running()) GTEST_SKIP() << "Xvfb is not installed";
    Window window;
    ASSERT_TRUE(
        ClipLibrary::loadText("<library><clip name='Test'><rect w='10' h='10' fill='#ff0000'/></clip></library>"));
    Clip* clip = nullptr;
    Loop::runEvent([&] { clip = &Stage::root().add<Clip>("Test"); });
    EXPECT_EQ(window.turn(), 1) << "the first picture is shown whole";
    // Asks for a frame on every call and tells whether the window then has a time to wake at. Used
    // as a condition of turnUntil, it asks anew after each turn.
    const auto drawsFrames = [&] {
        Loop::requestFrame();
        return window.nextWake().has_value();
    };

    auto cover = std::make_unique<Cover>();
    ASSERT_TRUE(cover->shown());
    ASSERT_TRUE(turnUntil(window, [&] { return !drawsFrames(); })) << "a frame asked for wakes a covered window";
    Loop::runEvent([&] { clip->x = 50; });
    EXPECT_EQ(window.turn(), 0);

    cover.reset();
    ASSERT_TRUE(turnUntil(window, drawsFrames)) << "a window in view again draws its frames";
    EXPECT_EQ(window.turn(), 1) << "what changed while it was covered is shown whole";
    Loop::runEvent([&] { clip->x = 60; });
    // Moves the loop to the time of the frame instead of sleeping until then. With no wake set,
    // value() throws and the test fails.
    Loop::advanceTo(window.nextWake().value());
    EXPECT_GT(window.turn(), 0) << "and draws in its frames again";
}

/// Whether the screen shows, all over the window, the stage as a renderer of the window's scale draws it, centred,
/// with black around it.
bool showsTheStage(Display* display, ::Window game) {
    XWindowAttributes where{};
    if (XGetWindowAttributes(display, game, &where) == 0 || where.map_state != IsViewable) return false;
    int on_screen_x = 0;
    int on_screen_y = 0;
    ::Window child = 0;
    XTranslateCoordinates(display, game, where.root, 0, 0, &on_screen_x, &on_screen_y, &child);
    // Read from the root, so that whatever lies over the window is seen too. X refuses a rectangle
    // that leaves the screen, so the sizes tested must fit in the server's 1024 by 1400.
    XImage* image =
        XGetImage(display, where.root, on_screen_x, on_screen_y, where.width, where.height, AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    // The smaller ratio lets the whole stage fit both ways; the rest of the longer side is shared
    // out as borders.
    Renderer fresh(std::min(where.width / Stage::WIDTH, where.height / Stage::HEIGHT));
    fresh.render(Stage::root());
    const std::span<const std::uint32_t> picture = fresh.pixels();
    // A window 100 wider than the picture gives left 50 and top 0: columns 0 to 49 and the last 50
    // must be black.
    const int left = (where.width - fresh.width()) / 2;
    const int top = (where.height - fresh.height()) / 2;
    bool same = true;
    for (int y = 0; y < where.height && same; ++y) {
        for (int x = 0; x < where.width && same; ++x) {
            const bool inside = x >= left && x < left + fresh.width() && y >= top && y < top + fresh.height();
            const std::uint32_t wanted =
                inside ? picture[static_cast<std::size_t>((y - top) * fresh.width() + x - left)] & 0xFFFFFF : 0;
            // Only the 24 colour bits count; the top byte of a pixel is left out on both sides.
            // The first difference ends both loops.
            same = (XGetPixel(image, x, y) & 0xFFFFFF) == wanted;
        }
    }
    XDestroyImage(image);
    return same;
}

TEST(Window, ShowsTheWholeStageAfterEachChangeOfSizeOrCover) {
    const OwnDisplay display;
    if (!display.running()) GTEST_SKIP() << "Xvfb is not installed";
    Window window;
    ASSERT_TRUE(ClipLibrary::loadText(R"(<library><clip name='Scene'>
        <rect w='720' h='1280' fill='#203040'/>
        <rect x='100' y='200' w='300' h='500' fill='#c08040' alpha='0.5'/>
        <rect name='mark' x='20' y='900' w='64' h='48' fill='#f0e0a0'/>
    </clip></library>)"));
    Clip* scene = nullptr;
    Loop::runEvent([&] { scene = &Stage::root().add<Clip>("Scene"); });
    Display* x = XOpenDisplay(nullptr);
    ASSERT_NE(x, nullptr);
    const ::Window game = gameWindow(x);
    ASSERT_NE(game, 0U);
    const auto shows = [&] {
        return turnUntil(window, [&] {
            // Makes the next frame due at once, so that the following turn can draw it.
            if (const auto wake = window.nextWake()) Loop::advanceTo(*wake);
            return showsTheStage(x, game);
        });
    };
    ASSERT_TRUE(shows()) << "at first";
    XWindowAttributes first{};
    XGetWindowAttributes(x, game, &first);

    std::unique_ptr<Cover> cover;
    // Applied in this order, each to the window as the one before left it, while the sizes are all
    // reckoned from the first size.
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        // Made anew, at the same scale: the window's size is that of the stage at its scale.
        {"wider", [&] { window.setSize(first.width + 100, first.height); }},
        {"smaller", [&] { window.setSize(first.width / 2, first.height / 2); }},
        {"taller at that scale", [&] { window.setSize(first.width / 2, first.height / 2 + 200); }},
        // Not asked of the window: only the window system's event tells of it.
        {"resized by another client",
         [&] {
             XResizeWindow(x, game, first.width - 60, first.height + 40);
             XSync(x, False);
         }},
        {"covered and uncovered",
         [&] {
             cover = std::make_unique<Cover>();
             turnUntil(window, [&] {
                 Loop::requestFrame();
                 return !window.nextWake().has_value();
             });
             // The mark moves 300 up while nothing can be seen of it, so the uncovered window must
             // show a picture that differs from its last one.
             Loop::runEvent([&] { scene->child("mark").y -= 300; });
             window.turn();
             cover.reset();
         }},
    };
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_TRUE(shows()) << what;
        // Five rounds move the mark 185 to the right, to between 205 and 269, still inside the
        // scene's width of 720.
        Loop::runEvent([&] { scene->child("mark").x += 37; });
        EXPECT_TRUE(shows()) << what << ", then with a part moved";
    }
    XCloseDisplay(x);
    Loop::runEvent([] { Stage::root().removeChildren(); });
    window.turn();
}

TEST(Window, ShowsItsPicturesOverAConnectionOfItsOwnAlsoOnceItsMemoryIsMadeAnew) {
    const OwnDisplay display;
    if (!display.running()) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    SDL_Window* window = SDL_CreateWindow("Framebuffer", 0, 0, 200, 100, SDL_WINDOW_SHOWN);
    ASSERT_NE(window, nullptr);
    SDL_SysWMinfo info;
    // SDL fills in the structure only for a caller that has stated its version.
    SDL_VERSION(&info.version);
    ASSERT_EQ(SDL_GetWindowWMInfo(window, &info), SDL_TRUE);
    Display* sdl = info.info.x11.display;
    auto framebuffer = Framebuffer::of(window);
    ASSERT_TRUE(framebuffer->shownFromSurface()) << "the X server takes the pixels from memory shared with it";
    Display* x = XOpenDisplay(nullptr);
    ASSERT_NE(x, nullptr);
    const auto shownAt = [&](int at_x, int at_y) {
        XImage* image = XGetImage(x, info.info.x11.window, at_x, at_y, 1, 1, AllPlanes, ZPixmap);
        // A failed reading gives 0, which is none of the colours below and so cannot pass for one.
        const std::uint32_t pixel = image != nullptr ? XGetPixel(image, 0, 0) & 0xFFFFFF : 0;
        if (image != nullptr) XDestroyImage(image);
        return pixel;
    };

    const struct {
        int width;
        int height;
        std::uint32_t colour;
    } steps[] = {{200, 100, 0xC04020}, {320, 180, 0x20A060}, {150, 90, 0x3060E0}};
    std::uint64_t made = framebuffer->surfacesMade();
    for (const auto& [width, height, colour] : steps) {
        SDL_SetWindowSize(window, width, height);
        SDL_Surface* surface = nullptr;
        // The width alone tells a new surface from the old one, as no two steps share a width.
        for (int tries = 0; tries < 500 && (surface == nullptr || surface->w != width); ++tries) {
            SDL_PumpEvents();
            surface = framebuffer->surface();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_TRUE(surface != nullptr && surface->w == width && surface->h == height) << width << " x " << height;
        // The first step has the size that the window was created with, so no surface is made for
        // it; each later step adds exactly one.
        EXPECT_EQ(framebuffer->surfacesMade(), made + (width == 200 ? 0 : 1)) << "made anew for a new size";
        made = framebuffer->surfacesMade();
        SDL_FillRect(surface, nullptr, colour);
        // The count covers only bytes already written. Flushing before both readings keeps earlier
        // requests out of the difference and brings in any that the showing queued.
        XFlush(sdl);
        const std::uint64_t written = xcb_total_written(XGetXCBConnection(sdl));
        const SDL_Rect whole{0, 0, width, height};
        framebuffer->show({&whole, 1});
        XFlush(sdl);
        EXPECT_EQ(xcb_total_written(XGetXCBConnection(sdl)), written) << "nothing of a showing goes through SDL's";
        bool shown = false;
        for (int tries = 0; tries < 500 && !shown; ++tries) {
            // Opposite corners, 0, 0 and 319, 179 in the second step, show that the picture
            // reaches across the whole new size.
            shown = shownAt(0, 0) == colour && shownAt(width - 1, height - 1) == colour;
            if (!shown) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_TRUE(shown) << width << " x " << height;
    }
    XCloseDisplay(x);
    // Let go while the window it was made from still exists.
    framebuffer.reset();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(Window, RunsUntilAQuitComesFromTheWindowSystemASignalOrAnotherThread) {
    const OwnDisplay display;
    if (!display.running()) GTEST_SKIP() << "Xvfb is not installed";
    const auto closeFromOutside = [] {
        Display* x = XOpenDisplay(nullptr);
        const ::Window game = gameWindow(x);
        XEvent close{};
        close.xclient = XClientMessageEvent{.type = ClientMessage,
                                            .display = x,
                                            .window = game,
                                            .message_type = XInternAtom(x, "WM_PROTOCOLS", False),
                                            .format = 32};
        close.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
        // With an empty mask the server sends the event to the client that created the window,
        // whatever events it has selected.
        XSendEvent(x, game, False, NoEventMask, &close);
        XSync(x, False);
        XCloseDisplay(x);
    };
    ASSERT_TRUE(
        ClipLibrary::loadText("<library><clip name='Still'><rect w='720' h='1280' fill='#203040'/></clip></library>"));
    bool posted_ran = false;
    const struct {
        const char* what;
        std::function<void()> ask;
    } quits[] = {
        {"the window closed by another client", closeFromOutside},
        {"SIGTERM", [] { kill(getpid(), SIGTERM); }},
        {"SIGINT", [] { kill(getpid(), SIGINT); }},
        {"a call posted from another thread",
         [&] {
             Loop::post([&] {
                 posted_ran = true;
                 Loop::quit();
             });
         }},
    };
    for (const auto& [what, ask] : quits) {
        // The round before ended with the loop quitting, which must not carry over into this one.
        Loop::reset();
        Window window;
        Loop::runEvent([] { Stage::root().add<Clip>("Still"); });
        // Nothing is due: without the quit, the window would wait for ever.
        std::atomic<bool> ended = false;
        // The 300 ms let run() reach its wait before the quit comes. A wait that never ends would
        // keep this test from failing by itself, so after 10 more seconds the thread aborts the
        // process.
        std::thread asking([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            ask();
            for (int waited = 0; waited < 1000 && !ended; ++waited) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            if (!ended) {
                std::fprintf(stderr, "The window did not end its wait on %s.\n", what);
                std::abort();
            }
        });
        window.run();
        // Set before the join, or the thread would go on waiting and then abort. The join in turn
        // comes before the locals that the thread refers to are gone.
        ended = true;
        asking.join();
        EXPECT_TRUE(Loop::quitting()) << what;
        Loop::runEvent([] { Stage::root().removeChildren(); });
    }
    EXPECT_TRUE(posted_ran);
    Loop::reset();
}

}  // namespace
}  // namespace gorvane
