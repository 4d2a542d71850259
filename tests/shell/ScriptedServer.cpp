/*
 * Serves scripted answers over HTTP from a thread of its own while the test goes on in another.
 * The serving side and the test share the map of answers and the list of requests, and both take
 * the mutex before they touch them. Nothing reaches the client until settle delivers it, so a test
 * decides when answers arrive.
 */
#include "shell/ScriptedServer.h"

#include <mutex>
#include <thread>

#include <httplib.h>

#include "platform/base/Strings.h"
#include "platform/loop/Loop.h"
#include "platform/net/Http.h"
#include "platform/render/PictureDecoder.h"

namespace gorvane {

struct ScriptedServer::State {
    void serve(const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex);
        asked.push_back(
            {request.method, request.target, request.body, request.get_header_value("Cookie"), request.remote_port});
        // A path without a script gets a default Answer here, hence "<r/>" with status 200. The
        // path lacks the query, which is kept in the target noted above.
        const Answer& answer = answers[request.path];
        response.status = answer.status;
        for (const auto& [name, value] : answer.headers) response.set_header(name, value);
        if (!answer.cut) return response.set_content(answer.body, "text/plain");
        // Promises 100 bytes and then gives up, so the client sees the connection end too early.
        response.set_content_provider(100, "text/plain",
                                      [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
    }

    // Declared before the server, so manual delivery is still on while the server is destroyed.
    ScopedSwitch http_by_hand = Http::deliverManually();
    ScopedSwitch pictures_by_hand = PictureDecoder::deliverManually();
    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::vector<Asked> asked;
};

ScriptedServer::ScriptedServer() : state_(std::make_unique<State>()) {
    const auto serve = [this](const auto& request, auto& response) { state_->serve(request, response); };
    // A connection that the client keeps holds up the server's end until it has been idle that long.
    state_->server.Get(".*", serve).Post(".*", serve).set_tcp_nodelay(true).set_keep_alive_timeout(1);
    // Bound before the thread starts, so the port is known once the constructor returns.
    state_->port = state_->server.bind_to_any_port("127.0.0.1");
    state_->thread = std::thread([this] { state_->server.listen_after_bind(); });
    while (!state_->server.is_running()) std::this_thread::yield();
}

ScriptedServer::~ScriptedServer() {
    // The thread stays in its listening call until stopped, so joining first would hang.
    state_->server.stop();
    state_->thread.join();
}

std::string ScriptedServer::url() const {
    return cat("http://127.0.0.1:", state_->port, "/");
}

void ScriptedServer::answer(const std::string& path, Answer answer) {
    const std::lock_guard lock(state_->mutex);
    state_->answers[path] = std::move(answer);
}

std::vector<ScriptedServer::Asked> ScriptedServer::asked() const {
    const std::lock_guard lock(state_->mutex);
    return state_->asked;
}

void ScriptedServer::settle() {
    constexpr int PATIENCE_MS = 10'000;
    // An answer can lead to a picture or a further request, so both counts are looked at again
    // after each round.
    do {
        Http::deliver(PATIENCE_MS);
        PictureDecoder::deliver();
        Loop::advanceTo(Loop::now());
    } while (Http::inFlight() > 0 || PictureDecoder::pending() > 0);
}

}  // namespace gorvane
