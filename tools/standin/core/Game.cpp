/*
 * Serves requests against one game held in memory and, when a data directory is set, in a file.
 * Each request works on a copy of the state, and only a page that runs to its end hands it to
 * keep, so a refusal or an error leaves the game unchanged. Names that are no page are tried as
 * documents by their prefix, and these save nothing. Refusals become message answers, while other
 * exceptions are recorded and answered with status 500.
 */
#include "standin/core/Game.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/Trace.h"
#include "standin/core/Context.h"
#include "standin/core/Quests.h"
#include "standin/core/Text.h"

namespace standin {
namespace {

namespace fs = std::filesystem;

fs::path stateFile(const Options& options) {
    return fs::path(options.data_dir) / (options.account + ".json");
}

/// Whether the `Cookie` header holds that name=value pair as it stands.
bool holds(const std::string& cookies, const std::string& cookie) {
    for (std::string pair : split(cookies, ';')) {
        pair.erase(0, pair.find_first_not_of(' '));
        // Compares the whole pair, so a longer name that merely ends in the same text does not
        // match.
        if (pair == cookie) return true;
    }
    return false;
}

std::string dumped(const Json& json, int indent = -1) {
    // Invalid UTF-8 is replaced, where the library's default would be to throw.
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

// The session value does not come from the seeded generator, so equal seeds do not repeat it.
Game::Game(Options options)
    : options_(std::move(options)),
      random_(options_.seed),
      cookie_("session=" + std::to_string(std::random_device()())) {
    // Checked before any file is touched, because the account becomes part of the file name.
    if (options_.account != "new" && options_.account != "veteran") throw std::runtime_error("no such account");
    // Has to come before startOver, which runs the seeds registered in `site_`.
    addPageGroups(site_);
    if (load()) return;
    const Received none;
    Context ctx(site_, none, {}, now(), random_);
    ctx.startOver(options_.account == "veteran");
    keep(ctx.takeState());
}

Response Game::serve(const Received& request, const std::string& host, const std::string& cookies) {
    // Every address that an answer hands out is built from it.
    if (host.empty()) return fail(400, request.page + ": no Host");
    try {
        // The context gets a copy of `state_` but the generator itself, so numbers drawn by a
        // refused page stay used up.
        Context ctx(site_, request, state_, now(), random_);
        ctx.root = "http://" + host + "/";
        const auto page = site_.pages.find(request.page);
        return page == site_.pages.end() ? serveDocument(ctx) : servePage(page->second, ctx, cookies);
    } catch (const Refusal& refused) {
        return refusal(refused.code);
    } catch (...) {
        return fail(500, request.page + ": " + gorvane::whatWasThrown());
    }
}

Response Game::servePage(const Site::Page& page, Context& ctx, const std::string& cookies) {
    for (const auto& [name, value] : ctx.request.params) {
        if (std::ranges::find(page.params, name) == page.params.end()) {
            return fail(400, ctx.request.page + ": unknown parameter " + name);
        }
    }
    require(!page.needs_login || holds(cookies, cookie_), "invalid_login");
    // Catching up comes after the login check and before the handler, which then sees the game as
    // of now.
    for (const auto& catch_up : site_.on_request) catch_up(ctx);
    page.handler(ctx);
    writeAdvancedQuests(ctx);
    // Saving comes before the answer is built: if the file cannot be written, the exception leads
    // to status 500 and not to a success that was never stored. The answer has its own document,
    // so moving the state out does not affect it.
    keep(ctx.takeState());

    Response response{ctx.answerText()};
    if (ctx.request.page.starts_with("auth/")) response.cookie = cookie_;
    return response;
}

Response Game::serveDocument(Context& ctx) {
    for (const auto& [start, make] : site_.documents) {
        // The first matching prefix wins, so where prefixes overlap, the order of `documents`
        // decides.
        if (!ctx.request.page.starts_with(start)) continue;
        const Site::Document document = make(ctx);
        // An empty body means not found. Unlike fail, this adds nothing to `errors_`.
        return {document.body, document.type, document.body.empty() ? 404 : 200};
    }
    return fail(404, "unknown page " + ctx.request.page);
}

Response Game::refusal(const std::string& code) {
    return {"<result><message type=\"2\">" + code + "</message></result>"};
}

Response Game::fail(int status, const std::string& error) {
    std::cerr << "stand-in: " << error << "\n";
    errors_.push_back(error);
    return {error, "text/plain", status};
}

void Game::patchState(std::string_view json_merge_patch) {
    Json json = toJson(state_);
    // By the rules of a merge patch, null removes a key and an array is replaced as a whole. Text
    // that does not parse throws before anything is kept.
    json.merge_patch(Json::parse(json_merge_patch));
    keep(stateFromJson(std::move(json)));
}

std::string Game::state(std::string_view json_pointer) const {
    // `at` throws when the pointer leads nowhere.
    return dumped(toJson(state_).at(Json::json_pointer(std::string(json_pointer))));
}

double Game::now() const {
    if (options_.clock) return options_.clock();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// False tells the constructor to seed a new game.
bool Game::load() {
    if (options_.data_dir.empty()) return false;
    fs::create_directories(options_.data_dir);
    const fs::path file = stateFile(options_);
    if (!fs::exists(file)) return false;
    try {
        state_ = stateFromJson(Json::parse(std::ifstream(file)));
        return true;
    } catch (const Json::exception&) {
        std::cerr << "stand-in: " << file << " is damaged and was set aside\n";
        // Moves the file out of the way, since the constructor's keep would otherwise overwrite
        // it. An earlier damaged copy is replaced.
        fs::rename(file, file.string() + ".damaged");
        return false;
    }
}

void Game::keep(State state) {
    if (!options_.data_dir.empty()) {
        // Unchanged text is not written again. After a load `written_` is still empty, so the
        // first keep does write.
        if (std::string text = dumped(toJson(state), 1); text != written_) {
            const fs::path file = stateFile(options_), draft = file.string() + ".new";
            if (!(std::ofstream(draft) << text << std::flush)) {
                throw std::runtime_error("cannot write " + draft.string());
            }
            // The stream closes at the end of the condition above, so the draft is complete when
            // it replaces the old file. An interrupted write leaves the previous save whole.
            fs::rename(draft, file);
            written_ = std::move(text);
        }
    }
    // Last, so that a failed write leaves the game in memory as it was too.
    state_ = std::move(state);
}

}  // namespace standin
