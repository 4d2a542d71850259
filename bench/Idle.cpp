#include <cstdlib>
#include <ctime>
#include <iostream>
#include <memory>

#include "Measure.h"
#include "drive/Cover.h"
#include "drive/Driver.h"
#include "game/control/PageControl.h"
#include "game/control/PopupControl.h"
#include "game/logic/TownLogic.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "platform/window/Window.h"

namespace gorvane {
namespace {

/// Of the loop's thread alone. The process's other threads are the in-process stand-in's, whose servers poll on the
/// real clock, and the renderer's helpers, which paint only the rasters that a frame lacks: once the idle town's
/// pictures are kept, its frames lack none but the texts, which the loop's thread paints.
double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// What the window did over a stretch of virtual time, each wake as `Window::run` would take it.
struct Wakes {
    double seconds = 0;
    long count = 0;
    long rectangles = 0;
    /// Of the loop's thread, over the whole stretch, when the renderer is not compared.
    double cpu_ms = 0;
    /// When the renderer is compared: the window's turns alone, and the benchmark's own renderer on the same frames.
    double turns_ms = 0;
    double rendering_ms = 0;

    Wakes& operator+=(const Wakes& other) {
        seconds += other.seconds;
        count += other.count;
        rectangles += other.rectangles;
        cpu_ms += other.cpu_ms;
        turns_ms += other.turns_ms;
        rendering_ms += other.rendering_ms;
        return *this;
    }

    double perSecond() const { return static_cast<double>(count) / seconds; }
    double perWake() const { return cpu_ms / static_cast<double>(count); }
    double shareOfCore() const { return cpu_ms / seconds / 10; }
};

/// The notices that came up while nobody tapped.
void closePopups() {
    while (PopupControl::isPopupOn()) PopupControl::removePopup();
}

class Idle {
public:
    Idle(Driver& driver, Renderer& renderer, double copy_ms)
        : driver_(driver), renderer_(renderer), copy_ms_(copy_ms) {}

    void run() {
        // With the mine emptied, as its full mark bobs in every frame.
        Loop::runEvent([] {
            closePopups();
            PageControl::loadTownPage();
            TownLogic::collectGold();
            TownLogic::collectMana();
        });
        driver_.settle();
        window_ = std::make_unique<Window>();
        watch(5);

        const Wakes first = watch(60);
        // The fort's flags and the hall's sparkles play for 300 frames once the town has opened.
        reportTown("the first minute", first, 12);
        watch(3600);
        const Wakes later = watch(60);
        // By then the mine is full, and its mark bobs in every frame.
        reportTown("a minute after an hour", later, 25);
        report("the idle town, a wake after an hour against one in the first minute", later.perWake() / first.perWake(),
               "times", 1.25);

        window_->setShown(false);
        watch(1);
        reportUnseen("the town hidden", watch(60));
        window_->setShown(true);

        // Shown only where there is an X display for another program's window.
        if (const Cover cover; cover.shown()) {
            watch(1);
            reportUnseen("the town covered", watch(60));
        }

        Loop::runEvent([] {
            closePopups();
            PageControl::load("hero");
        });
        watch(5);
        const Wakes still = watch(60);
        const Wakes compared = watch(60, true);
        report("the roster still, wakes a second", still.perSecond(), "", 3);
        report("the roster still, a wake", still.perWake() / copy_ms_, "copies", 2);
        report("the roster still, share of a core", still.shareOfCore(), "%", 0.1, 3);
        report("the roster still, the window's turn against the renderer alone",
               compared.turns_ms / compared.rendering_ms, "times", 2);

        // The town again, at the stage's size and at 0.6 of it in turns, so that both meet the same load.
        Loop::runEvent([] {
            closePopups();
            PageControl::loadTownPage();
        });
        // Once the flags and sparkles of its opening have played out, so that both sizes meet the same town.
        watch(15);
        Wakes whole;
        Wakes small;
        for (int round = 0; round < 3; ++round) {
            whole += watchAtSize(720, 1280, 20);
            small += watchAtSize(432, 768, 20);
        }
        report("the idle town in a 720 x 1280 window, share of a core", whole.shareOfCore(), "%", 0.5, 2);
        report("the idle town in a 432 x 768 window, share of a core", small.shareOfCore(), "%", 0.5, 2);
        report("the idle town in a 432 x 768 window against 720 x 1280", small.perWake() / whole.perWake(), "times", 1);
        window_.reset();
    }

private:
    void reportTown(const std::string& when, const Wakes& wakes, double most_wakes) {
        report("the idle town, wakes a second in " + when, wakes.perSecond(), "", most_wakes);
        report("the idle town, a wake in " + when, wakes.perWake() / copy_ms_, "copies", 2);
        report("the idle town, share of a core in " + when, wakes.shareOfCore(), "%", 0.5, 2);
    }

    /// Of a window that nobody can see.
    static void reportUnseen(const std::string& what, const Wakes& wakes) {
        report(what + ", wakes a second", wakes.perSecond(), "", 2);
        report(what + ", rectangles drawn", static_cast<double>(wakes.rectangles), "", 0);
        report(what + ", share of a core", wakes.shareOfCore(), "%", 0.05, 3);
    }

    /// Once the window has that size and has drawn what it lacked at it.
    Wakes watchAtSize(int width, int height, double seconds) {
        window_->setSize(width, height);
        watch(2);
        return watch(seconds);
    }

    /// Lets that many seconds of virtual time pass, waking when the window would. Between wakes nothing runs, so the
    /// stretch's processor time is the wakes'; each turn is timed apart only to compare it with the renderer.
    Wakes watch(double seconds, bool with_renderer = false) {
        Wakes wakes{.seconds = seconds};
        const double end = Loop::now() + seconds * 1000;
        const double start = threadCpuMs();
        while (true) {
            const double wake = window_->nextWake().value_or(end);
            if (wake >= end) break;
            driver_.advanceTo(wake);
            ++wakes.count;
            if (!with_renderer) {
                wakes.rectangles += window_->turn();
                continue;
            }
            const double turn_start = threadCpuMs();
            wakes.rectangles += window_->turn();
            const double turn_end = threadCpuMs();
            renderer_.render(Stage::root());
            wakes.turns_ms += turn_end - turn_start;
            wakes.rendering_ms += threadCpuMs() - turn_end;
        }
        wakes.cpu_ms = threadCpuMs() - start;
        driver_.advanceTo(end);
        return wakes;
    }

    Driver& driver_;
    Renderer& renderer_;
    double copy_ms_;
    std::unique_ptr<Window> window_;
};

}  // namespace

void measureIdle(Driver& driver, Renderer& renderer, double copy_ms) {
    // Without a desktop, the window's own path is measured on a display that shows nothing.
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
    }
    Idle(driver, renderer, copy_ms).run();
}

}  // namespace gorvane
