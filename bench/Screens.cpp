/*
 * Plays the game through a Driver and times its screens, battles and roster dragging, each with
 * the drawing that follows. The steps of run build on one another: start makes the driver, enter
 * logs in and reaches the town, and the later steps work on that same session and renderer. Screen
 * openings are reported in milliseconds, while battle and dragging frames are divided by copy_ms_.
 */
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

#include "Measure.h"
#include "drive/Driver.h"
#include "game/control/PageControl.h"
#include "game/control/PageTable.h"
#include "game/control/PopupControl.h"
#include "game/data/GameData.h"
#include "game/data/Player.h"
#include "game/data/TempData.h"
#include "game/logic/BattleLogic.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

namespace gorvane {
namespace {

/// The veteran's game, drawn after every step as the window would draw it.
class Bench {
public:
    void run() {
        report("the title drawn, from the start", millisecondsOf([this] { start(); }), "ms", 300);
        enter();
        // Taken once the renderer holds a drawn town, and before the first figure that is divided
        // by it.
        copy_ms_ = frameCopyMs(renderer_);
        openEveryScreen();
        const double after_screens = residentMb();
        report("resident after every screen, the stand-in included", after_screens, "MB", 150);

        const Xml battle = fetchBattle();
        const std::vector<double> frames = playBattle(battle);
        report("a battle frame, median", percentile(frames, 0.5) / copy_ms_, "copies", 25);
        report("a battle frame, 99th percentile", percentile(frames, 0.99) / copy_ms_, "copies", 100);
        // Taken after one battle was played in full, so what a first battle loads and keeps does
        // not count as growth.
        const double before_battles = residentMb();
        // Replays the same answer with a drawing only after every 40 frames, which keeps 200
        // battles short. Their frame times are dropped.
        for (int i = 0; i < 200; ++i) playBattle(battle, 40);
        // The growth in percent: from 100 MB to 104 MB gives 4.
        report("more resident after 200 further battles", 100 * (residentMb() / before_battles - 1), "%", 5);
        dragRosters();
    }

private:
    void start() {
        // Made here rather than with the Bench, so that the driver's start is part of the time to
        // the title.
        driver_ = std::make_unique<Driver>(DriverOptions{{.services = "local"}, "veteran"});
        draw();
    }

    void draw() { renderer_.render(Stage::root()); }

    // Covers both the event's own work and the drawing it causes, so a screen that builds quickly
    // but draws slowly still shows.
    double timed(const std::function<void()>& event) {
        return millisecondsOf([&] {
            Loop::runEvent(event);
            draw();
        });
    }

    void play(int frames) {
        for (int i = 0; i < frames; ++i) {
            driver_->frames(1);
            draw();
        }
    }

    void enter() {
        // The player's name is empty until the login's answer has been taken in.
        driver_->runUntil([] { return !GameData::player.name.empty(); }, "the login");
        driver_->settle();
        driver_->hold_answers = true;  // the server's time is not the town's
        while (!driver_->sees("TownPage")) town_opening_ms_ = millisecondsOf([this] { play(1); });
        // The game fades in from nothing, so the town is first painted a frame later.
        town_opening_ms_ = std::max(town_opening_ms_, millisecondsOf([this] { play(1); }));
        driver_->hold_answers = false;
        // Gives notices 48 frames to come up, then closes them one at a time, with 24 frames for
        // the next to appear, until none is seen.
        for (play(48); driver_->sees("WebView"); play(24)) driver_->tap("WebView/btn_close");
    }

    /// Dialogs and the pages above the frame need a subject each, so they are opened from their clips alone.
    void openEveryScreen() {
        std::vector<std::pair<double, std::string>> openings{{town_opening_ms_, "TownPage and FramePage"}};
        for (const PageRow& row : pageTable()) {
            // The higher pages are left to the second loop, which opens them from their clips, and
            // the town was timed in enter.
            if (row.level > PageControl::LEVEL_SUB || row.key == "town") continue;
            openings.emplace_back(timed([&] { PageControl::load(row.key); }), row.mc);
            // These frames are not timed. They let the page run on before a popup that came with
            // it is taken away.
            play(12);
            timed([] { PopupControl::removePopup(); });
        }
        timed(&PageControl::loadTownPage);
        for (const std::string& name : ClipLibrary::names()) {
            // Looks up whether the clip belongs to a page. The end check comes first below, as a
            // clip of no page has no row to read.
            const auto row = std::ranges::find(pageTable(), name, &PageRow::mc);
            const bool upper_page = row != pageTable().end() && row->level > PageControl::LEVEL_TOP;
            // The shortened ending matches both \"Popup\" and \"popup\".
            if (!upper_page && !name.ends_with("opup")) continue;
            openings.emplace_back(timed([&] { PopupControl::open<Popup>(name); }), name);
            timed([] { PopupControl::removePopup(); });
        }
        // Slowest first, and by name where times are equal. The middle element is then the median,
        // and the rows below start with the worst.
        std::ranges::sort(openings, std::greater());
        report(cat("first opening, median of ", openings.size(), " screens"), openings[openings.size() / 2].first, "ms",
               42);
        // Gives the three slowest in any case, and goes on while they are above 42 ms. Times of
        // 60, 50, 45, 43 and 30 give four rows.
        for (std::size_t i = 0; i < 3 || openings[i].first > 42; ++i) {
            report("first opening of " + openings[i].second, openings[i].first, "ms", 42);
        }
    }

    Xml fetchBattle() {
        std::string body;
        // Keeps the server's answer as it passes, so that playBattle can run the very same battle
        // again without asking for it.
        driver_->server().intercept("dungeon/doBattle", [&](standin::Reply& reply) { body = reply.body; });
        Loop::runEvent([] { BattleLogic::dungeon(35); });
        driver_->expect("ResultPage", 300);
        // The handler refers to the local body, so it has to be gone before this method returns.
        driver_->server().intercept("dungeon/doBattle", {});
        return Xml::parse(body);
    }

    /// On the open field, whose ground shakes at every blow. Gives the time of each frame that was drawn.
    std::vector<double> playBattle(const Xml& answer, int draw_every = 1) {
        Loop::runEvent([&] {
            // The result page of the battle before is still up, from fetchBattle or the last
            // replay.
            PageControl::unloadByKey("result");
            TempData::battle_bg_type = 1;
            BattleLogic::battleLoaded(answer);
        });
        std::vector<double> frames;
        while (PageControl::isShown("battle")) {
            // One sample spans draw_every frames of the game and a single drawing, so only samples
            // taken with 1 are times of a battle frame.
            frames.push_back(millisecondsOf([&] {
                driver_->frames(draw_every);
                draw();
            }));
        }
        return frames;
    }

    void dragRosters() {
        Loop::runEvent(&PageControl::loadTownPage);
        // Notices that came up during the battles would take the finger.
        play(48);
        Loop::runEvent([] { PopupControl::removePopup(); });
        const double few = dragRoster(20);
        const double many = dragRoster(500);
        report("a frame of dragging a roster of 20", few / copy_ms_, "copies", 20);
        report("a frame of dragging a roster of 500", many / copy_ms_, "copies", 20);
        // Sets the two sizes side by side: 25 times as many heroes may cost at most half as much
        // again per frame.
        report("the second against the first", many / few, "times", 1.5);
    }

    double dragRoster(std::size_t heroes) {
        // Leaves the roster of the run before, so that the opening timed below starts from the
        // town both times.
        timed(&PageControl::loadTownPage);
        while (GameData::hero_list.size() < heroes) {
            // The hero's place in the list makes its id and varies its looks: number 37 gets id
            // 90037, model 13, level 18 and attack 259.
            const std::size_t n = GameData::hero_list.size();
            GameData::addHero(
                Xml::parse(cat("<hero><id>", 90000 + n, "</id><model_id>", 6 + n % 30, "</model_id><level>", 1 + n % 20,
                               "</level><atk>", 7 * n, "</atk></hero>")),
                false);
        }
        // Cuts the list down when the account already owns more heroes than asked for.
        GameData::hero_list.resize(heroes);
        report(cat("opening a roster of ", heroes), timed([] { PageControl::load("hero"); }), "ms", 100);

        std::vector<double> frames;
        Stage::press({300, 1000});
        // Moves the finger from 990 to -990 in steps of 10, which gives 199 timed frames. It runs
        // on past the stage's top edge to make the drag long enough.
        for (double y = 990; y > -1000; y -= 10) frames.push_back(timed([y] { Stage::move({300, y}); }));
        Stage::release({300, -1000});
        // Without this check, a drag that something else caught would pass as a very cheap one.
        if (!driver_->sees("HeroPage/row10")) {
            throw std::runtime_error("The roster was not dragged: " + driver_->dump());
        }
        return percentile(frames, 0.5);
    }

    std::unique_ptr<Driver> driver_;
    Renderer renderer_{1};
    // The unit of the \"copies\" rows, in milliseconds.
    double copy_ms_ = 1;
    // The slower of two frames, the one in which the town page appeared and the next.
    // openEveryScreen lists it among the openings.
    double town_opening_ms_ = 0;
};

}  // namespace

void measureGame() {
    Bench().run();
}

}  // namespace gorvane
