#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <thread>

#include "Child.h"
#include "ForeignWindow.h"
#include "Measure.h"
#include "Scratch.h"
#include "Threads.h"
#include "drive/Cover.h"
#include "platform/base/Strings.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

namespace gorvane {
namespace {

void wait(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

/// What the game's process took over a stretch of real time.
struct Stretch {
    double seconds = 0;
    ThreadTimes taken;

    double share(const ThreadTimes::Thread& thread) const { return thread.cpu_ms / seconds / 10; }
    double share() const { return taken.cpuMs() / seconds / 10; }
    double wakesPerSecond() const { return static_cast<double>(taken.wakes()) / seconds; }
};

constexpr Point HEROES_TAB{157, 1206};
constexpr Point TOWN_TAB{54, 1239};

/// The raid's end notice: its gold Close button, looked at where the bare town shows the storehouse or its shadow.
constexpr Point NOTICE_CLOSE{360, 945};
constexpr std::array<Point, 4> NOTICE_CLOSE_FACE{{{300, 930}, {300, 960}, {420, 930}, {260, 950}}};

bool gold(ForeignWindow::Colour colour) {
    return colour.red > 200 && colour.green > 150 && colour.green < 215 && colour.blue > 50 && colour.blue < 130;
}

/// The veteran's game, left alone in a real window as a player leaves it, on the real clock, against the stand-in
/// in a process of its own: what the player's machine counts is the game's process, every thread of it.
class Idle {
public:
    Idle(double copy_ms, double minutes) : copy_ms_(copy_ms), minutes_(minutes) {}

    void run() {
        Child standin("gorvane-standin", {"--account", "veteran"});
        const std::string server = standin.firstLine();
        // Where the game keeps its device id and picture cache for this run alone.
        const Scratch data;
        Child game("gorvane", {"--server", server, "--services", "local", "--data", data.path()});
        pid_ = game.pid();
        ForeignWindow window(pid_, 30);
        // The login, and the notices that the town opens with, each closed at its corner.
        wait(25);
        for (int notice = 0; notice < 3; ++notice) {
            window.tap({672, 36});
            wait(2);
        }
        wait(5);
        const Stretch first = watch(60);
        reportTown("the first minute", first);

        // Before the raids that end while nobody taps have left their notices over the town.
        window.tap(HEROES_TAB);
        wait(5);
        reportStill("the roster still", watch(60), 0.1);
        window.tap(TOWN_TAB);

        wait(minutes_ * 60);
        const Stretch later = watch(60);
        reportTown(cat("a minute after ", minutes_, " minutes alone"), later);
        report(cat("the idle town, after ", minutes_, " minutes alone against the first minute"),
               later.share() / first.share(), "times", 1.25, 2);

        window.setShown(false);
        wait(2);
        reportStill("the town hidden", watch(60), 0.05);
        window.setShown(true);
        if (const Cover cover; cover.shown()) {
            wait(2);
            reportStill("the town covered", watch(60), 0.05);
        }

        // The town as the player finds it on coming back: the notices closed, and the full mine's mark bobbing. It is
        // looked at once the window has drawn itself again where the cover was.
        wait(2);
        closeNotices(window);
        wait(5);
        reportTown("a minute with the notices closed", watch(60));

        if (!game.running()) throw std::runtime_error("The game ended while nobody played.");
    }

private:
    /// Closes the raids' end notices one by one, each at its button, for as long as one shows.
    static void closeNotices(ForeignWindow& window) {
        const auto shown = [&window] {
            return std::ranges::all_of(NOTICE_CLOSE_FACE, [&window](Point at) { return gold(window.colourAt(at)); });
        };
        for (int closed = 0; closed < 50 && shown(); ++closed) {
            window.tap(NOTICE_CLOSE);
            wait(2);
        }
    }

    Stretch watch(double seconds) const {
        const ThreadTimes start = ThreadTimes::of(pid_);
        const auto started = std::chrono::steady_clock::now();
        wait(seconds);
        const ThreadTimes end = ThreadTimes::of(pid_);
        return {std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), end.since(start)};
    }

    void reportTown(const std::string& when, const Stretch& stretch) const {
        report("the idle town, wakes a second in " + when, stretch.wakesPerSecond(), "", 25);
        report("the idle town, a wake in " + when,
               stretch.taken.cpuMs() / static_cast<double>(stretch.taken.wakes()) / copy_ms_, "copies", 10);
        report("the idle town, share of a core in " + when, stretch.share(), "%", 0.5, 2);
        reportThreads("the idle town in " + when, stretch, 0.5);
    }

    void reportStill(const std::string& what, const Stretch& stretch, double most) const {
        report(what + ", wakes a second", stretch.wakesPerSecond(), "", 5);
        report(what + ", share of a core", stretch.share(), "%", most, 3);
        reportThreads(what, stretch, most);
    }

    /// Each thread that took anything, beside the whole.
    void reportThreads(const std::string& what, const Stretch& stretch, double most) const {
        for (const auto& [id, thread] : stretch.taken.threads) {
            if (thread.cpu_ms <= 0 && thread.wakes == 0) continue;
            // The others by name, and by the order in which they started.
            const std::string name = id == pid_ ? "the loop's thread" : cat(thread.name, "'s thread ", id - pid_);
            report(cat(what, ", ", name, ", share of a core"), stretch.share(thread), "%", most, 3);
            report(cat(what, ", ", name, ", wakes a second"), static_cast<double>(thread.wakes) / stretch.seconds, "",
                   25);
        }
    }

    double copy_ms_;
    double minutes_;
    pid_t pid_ = 0;
};

}  // namespace

void measureIdle(double minutes) {
    if (std::getenv("DISPLAY") == nullptr) {
        std::cerr << "The idle rows are left out: they need an X display, as under xvfb-run.\n";
        return;
    }
    // Once drawn into, so that the copy reads pages of its own rather than the system's page of zeros.
    Renderer renderer(1);
    renderer.render(Stage::root());
    const double copy_ms = frameCopyMs(renderer);
    report("the machine's copy of a frame of 720 x 1280", copy_ms, "ms", 5, 3);
    Idle(copy_ms, minutes).run();
}

}  // namespace gorvane
