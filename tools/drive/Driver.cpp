/*
 * Plays the client one step at a time. Input goes to the stage at once, while time moves only
 * through step(), which hands over answers and pictures before it advances the loop. The waits are
 * built on runUntil(), which goes frame by frame and throws when its patience ends. Whatever looks
 * for a target goes through find(), which reads the stage afresh at each call.
 */
#include "drive/Driver.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "game/control/PageControl.h"
#include "game/control/PopupControl.h"
#include "game/main/sub/GlobalLive.h"
#include "platform/base/Random.h"
#include "platform/display/Stage.h"
#include "platform/net/Http.h"
#include "platform/render/PictureDecoder.h"
#include "platform/render/Renderer.h"
#include "platform/text/InputField.h"

namespace gorvane {
namespace {

/// Noon on 14 January 2026, so that every run with a stand-in of its own plays the same game.
constexpr double FIRST_MOMENT_MS = 1'768'392'000'000;
constexpr int NETWORK_PATIENCE_MS = 35'000;

// One exact match rules out the partial ones: with "Buy" and "Buy all" on the stage, "Buy" finds
// only the first, while "Bu" finds both.
std::vector<Sight> withText(std::vector<Sight> sights, std::string_view text) {
    const bool whole = std::ranges::find(sights, text, &Sight::text) != sights.end();
    std::erase_if(sights,
                  [&](const Sight& s) { return whole ? s.text != text : s.text.find(text) == std::string::npos; });
    return sights;
}

}  // namespace

Driver::Driver(DriverOptions options)
    : epoch_seconds_(FIRST_MOMENT_MS / 1000),
      http_by_hand_(Http::deliverManually()),
      http_in_turn_(Http::sendInTurn()),
      pictures_by_hand_(PictureDecoder::deliverManually()) {
    if (options.launch.server.empty()) {
        Loop::setEpoch(FIRST_MOMENT_MS);
        const std::string& data_dir = options.launch.data_dir;
        server_ = std::make_unique<standin::Server>(standin::Options{
            .data_dir = data_dir.empty() ? "" : data_dir + "/standin", .account = options.account, .clock = [this] {
                return epoch_seconds_.load();
            }});
        if (options.prepare) options.prepare(*server_);
        options.launch.server = server_->url();
        if (options.launch.pre_login.starts_with('/')) options.launch.pre_login.replace(0, 1, server_->url());
    }
    // Seeded before the client is built, so that what it draws while starting repeats as well.
    Random::seed(1);
    document_ = std::make_unique<GlobalLive>(options.launch);
    Loop::requestFrame();
}

Driver::~Driver() = default;

void Driver::tap(Point point) {
    Stage::press(point);
    Stage::release(point);
}

// Several sights may match; the lowest one that a finger can reach is tapped, so a covered match
// does not hide a free one.
void Driver::tap(std::string_view target) {
    const std::vector<Sight> found = find(target);
    for (const Sight& sight : found) {
        if (const auto point = sight.reach()) return tap(*point);
    }
    throw std::runtime_error(cat(target, found.empty() ? " is not visible" : " is covered"));
}

void Driver::drag(Point from, Point to) {
    constexpr int STEPS = 8;
    Stage::press(from);
    for (int i = 1; i <= STEPS; ++i) {
        Stage::move({std::lerp(from.x, to.x, 1.0 * i / STEPS), std::lerp(from.y, to.y, 1.0 * i / STEPS)});
    }
    Stage::release(to);
}

void Driver::type(std::string_view text) {
    if (Stage::focus() == nullptr) throw std::runtime_error("no field has the focus");
    Loop::runEvent([text] { Stage::focus()->insert(text); });
}

void Driver::back() {
    Loop::runEvent([] { Application::key_down.updateWithParam(Key::back); });
    Loop::runEvent([] { Application::key_up.updateWithParam(Key::back); });
}

// Each moment is worked out from the frame number and not added up, so rounding does not pile up:
// after frame 9 comes 10 * FRAME_MS.
void Driver::frames(int count) {
    for (int i = 0; i < count; ++i) step(static_cast<double>(Loop::frameNumber() + 1) * FRAME_MS, FRAME_MS);
}

// One single step, however long: from 1,000 to 61,000 the server's clock is first put 60,000 ms
// ahead, to where the loop is about to arrive.
void Driver::advanceTo(double ms) {
    step(ms, ms - Loop::now());
}

// The server's clock is set before the loop moves, so that requests sent during the new frame meet
// a server at that same moment. With answers held back it moves even while requests are in flight,
// or it would stand still for as long as they wait.
void Driver::step(double ms, double server_ahead_ms) {
    if (!hold_answers) Http::deliver(NETWORK_PATIENCE_MS);
    // A picture that an answer brings shows in the same frame, as it would on a fast device.
    PictureDecoder::deliver();
    // The server's clock stands still while it is being asked, so that no answer depends on which thread is first.
    if (hold_answers || Http::inFlight() == 0) epoch_seconds_ = (Loop::epochNow() + server_ahead_ms) / 1000;
    Loop::advanceTo(ms);
}

void Driver::settle() {
    frames(1);
    runUntil([] { return Http::inFlight() == 0 && PictureDecoder::pending() == 0; }, "the last answer");
}

void Driver::expect(std::string_view target, double patience) {
    runUntil([&] { return sees(target); }, target, patience);
}

// The condition is tested before the first frame, so one that already holds costs no time, and
// once more after the last frame before this gives up.
void Driver::runUntil(const std::function<bool()>& done, std::string_view what, double patience) {
    for (int waited = 0; !done(); ++waited) {
        if (waited > seconds(patience)) {
            throw std::runtime_error(cat(what, " did not come; shown: ", join(pages(), " "), " ", join(popups(), " ")));
        }
        frames(1);
    }
}

std::vector<Sight> Driver::find(std::string_view target) const {
    std::vector<Sight> sights = Sight::all();
    if (target.size() > 2 && target.starts_with('"')) {
        return withText(std::move(sights), target.substr(1, target.size() - 2));
    }
    std::erase_if(sights, [target](const Sight& sight) { return !sight.matches(target); });
    return sights;
}

// The last match lies on top, and the first segment of its path names its screen. The text is that
// of the first match on that screen: of "Home/price", "Shop/price" and "Shop/box/price" it is the
// second.
std::string Driver::textOf(std::string_view target) const {
    const std::vector<Sight> found = find(target);
    if (found.empty()) throw std::runtime_error(cat(target, " is not visible"));
    const auto screen_of = [](const Sight& sight) { return split(sight.path, '/').front(); };
    return std::ranges::find(found, screen_of(found.back()), screen_of)->text;
}

std::vector<std::string> Driver::pages() const {
    std::vector<std::string> classes;
    for (int level = PageControl::LEVEL_BG; level <= PageControl::MAX_LEVEL; ++level) {
        if (const Page* page = PageControl::pageAt(level)) classes.push_back(page->className());
    }
    return classes;
}

std::vector<std::string> Driver::popups() const {
    std::vector<std::string> classes;
    for (const PopupPtr& popup : PopupControl::popups()) classes.push_back(popup->className());
    return classes;
}

void Driver::shot(const std::string& file, double scale) const {
    Renderer renderer(scale);
    renderer.render(Stage::root());
    // Flushed within the test, so that a write which fails only when the buffer is emptied is
    // noticed too.
    if (!(std::ofstream(file, std::ios::binary) << renderer.png() << std::flush)) {
        throw std::runtime_error(cat(file, " could not be written"));
    }
}

standin::Server& Driver::server() {
    if (!server_) throw std::logic_error("this run has no stand-in of its own");
    return *server_;
}

}  // namespace gorvane
