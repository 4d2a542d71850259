#include "support/Game.h"

#include <cstdlib>
#include <iostream>

#include "game/control/LoadingControl.h"
#include "game/control/PageControl.h"
#include "platform/base/Trace.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

namespace gorvane {
namespace {

std::vector<std::string> log_lines;

DriverOptions startLogging(const GameOptions& options) {
    redirectTrace([](std::string_view line) { log_lines.emplace_back(line); });
    return {{.lang = options.lang,
             .provider = options.provider,
             .pre_login = options.pre_login,
             .services = options.services,
             .data_dir = options.data_dir},
            options.account,
            options.prepare};
}

}  // namespace

Game::Game(const GameOptions& options) : Driver(startLogging(options)) {}

Game::~Game() {
    constexpr std::size_t LINES_SHOWN = 12;
    EXPECT_THAT(Loop::faults(), testing::IsEmpty());
    EXPECT_THAT(server().errors(), testing::IsEmpty());
    if (!testing::Test::HasFailure() && std::uncaught_exceptions() == 0) return;
    for (std::size_t i = log_lines.size() - std::min(LINES_SHOWN, log_lines.size()); i < log_lines.size(); ++i) {
        std::cerr << log_lines[i] << '\n';
    }
}

void Game::passKoreanTitle() {
    runUntil([this] { return sees("AgreePopup") || sees("btn_guest") || sees("btn_start"); }, "the title's questions");
    if (sees("AgreePopup")) {
        tap("btn_agree1");
        tap("btn_agree2");
    }
    runUntil([this] { return sees("btn_naver") || sees("btn_start"); }, "the title's buttons");
    if (sees("btn_naver")) press("btn_naver");
    expect("btn_start");
    tap(Point{360, 640});
}

void Game::enter() {
    if (PageControl::isShown("title")) passKoreanTitle();
    runUntil([] { return PageControl::isShown("frame"); }, "the main frame");
    // What greets the player comes in turns: the event page, the notice page, the calendar and its reward.
    for (bool greeted = true; greeted;) {
        settle();
        frames(24);
        greeted = sees("WebView") || !popups().empty();
        if (sees("WebView")) {
            tap("WebView/btn_close");
        } else if (greeted) {
            back();
        }
    }
}

void Game::press(std::string_view target) {
    tap(target);
    settle();
}

std::string Game::dismiss() {
    std::string text = textOf("text_message");
    back();
    return text;
}

void Game::fill(std::string_view target, std::string_view text) {
    tap(target);
    type(text);
}

void Game::run(const std::function<void()>& event) {
    Loop::runEvent(event);
    settle();
}

standin::Received Game::sent(std::string_view page) {
    const auto requests = server().received(page);
    if (requests.empty()) throw std::runtime_error(cat(page, " was never sent"));
    return requests.back();
}

int Game::countSent(std::string_view page) {
    return static_cast<int>(server().received(page).size());
}

void Game::answer(const std::string& page, std::string body) {
    server().intercept(page, [body = std::move(body)](standin::Reply& reply) { reply.body = body; });
}

void Game::look(const std::string& name) {
    for (const Sight& sight : Sight::all())
        EXPECT_FALSE(sight.clipped) << name << ": " << sight.path << ": " << sight.text;
    if (const char* folder = std::getenv("GORVANE_SHOTS")) return shot(cat(folder, "/", name, ".png"));
    Renderer(0.25).render(Stage::root());
}

const std::vector<std::string>& Game::log() {
    return log_lines;
}

}  // namespace gorvane
