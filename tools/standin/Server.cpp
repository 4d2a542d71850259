/*
 * Answers HTTP requests on loopback from an in-process game and lets the caller watch, alter or
 * refuse them. Each request becomes a Received, is recorded, and gets its answer from a pending
 * refusal or from Game; an intercept may then change the Reply before it is sent. Worker threads
 * share the game, the record and both hook maps with the callers of Server, with one mutex between
 * them. Pausing ends only the socket and the thread, so the game and the record live on until
 * resume.
 */
#include "standin/Server.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include <httplib.h>

#include "standin/core/Game.h"
#include "standin/core/Text.h"

namespace standin {
namespace {

constexpr const char* HOST = "127.0.0.1";
constexpr int WORKERS = 6;

/// The library's own reader folds equal pairs into one, which would hide a repeated quest hint.
void readForm(std::string_view form, Received& into) {
    // Splits before it decodes, so an encoded "&" or "=" stays inside its value. Only the first
    // "=" divides: "a=b=c" gives "a" the value "b=c". A pair without "=" is dropped.
    for (const std::string& pair : split(form, '&')) {
        const size_t equals = pair.find('=');
        if (equals == std::string::npos) continue;
        into.params.emplace(urlDecoded(pair.substr(0, equals)), urlDecoded(pair.substr(equals + 1)));
    }
}

Received readRequest(const httplib::Request& http) {
    // The min keeps substr within range when the path is empty.
    Received request{
        http.path.substr(std::min<size_t>(1, http.path.size())), http.method, {}, http.get_header_value("Cookie")};
    // "/game/town/doCollectGold" ends up as "town/doCollectGold", the form that the hooks and
    // received() compare with.
    if (request.page.starts_with("game/")) request.page.erase(0, 5);
    if (request.page == "chat/") request.page = "chat";
    if (const size_t mark = http.target.find('?'); mark != std::string::npos) {
        readForm(std::string_view(http.target).substr(mark + 1), request);
    }
    // Read after the query, and equal keys keep their order of insertion, so param() prefers the
    // query's value when both have one.
    readForm(http.body, request);
    return request;
}

}  // namespace

// A missing parameter and an empty one look alike here; all() tells them apart.
std::string Received::param(const std::string& name) const {
    const std::vector<std::string> values = all(name);
    return values.empty() ? "" : values.front();
}

std::vector<std::string> Received::all(const std::string& name) const {
    std::vector<std::string> values;
    for (auto [it, end] = params.equal_range(name); it != end; ++it) values.push_back(it->second);
    return values;
}

class Server::Impl {
public:
    explicit Impl(Options options) : port(options.port), keep_alive(options.keep_alive), game(std::move(options)) {
        const auto handler = [this](const httplib::Request& in, httplib::Response& out) { serve(in, out); };
        // The pattern matches every path, so unknown pages are recorded and reach the game too.
        http_.Get(".*", handler).Post(".*", handler);
        // The library owns the pool and asks for a new one each time it starts to listen, also
        // after a pause.
        http_.new_task_queue = [] { return new httplib::ThreadPool(WORKERS); };
        http_.set_tcp_nodelay(true);
        if (!keep_alive) http_.set_keep_alive_max_count(1);
        // The library's default would let two servers share one port.
        http_.set_socket_options([](socket_t socket) {
            // Allows binding again at once while old connections of that port are still closing,
            // which resume() relies on.
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        listen();
    }

    ~Impl() { stop(); }

    // Port 0 is replaced by the port that was found, so a later call binds the same one and url()
    // stays valid after a pause.
    void listen() {
        if (port == 0) {
            port = http_.bind_to_any_port(HOST);
        } else if (!http_.bind_to_port(HOST, port)) {
            port = -1;
        }
        if (port < 0) throw std::runtime_error("cannot listen on that port");
        // Binding was done on the caller's thread, so its failure could be thrown from there. The
        // loop below waits until the server runs, so that a stop() right afterwards has something
        // to end.
        thread_ = std::thread([this] { http_.listen_after_bind(); });
        while (!http_.is_running()) std::this_thread::yield();
    }

    void stop() {
        // Makes a second call harmless, as when the destructor follows a pause. The join matters
        // there, since destroying a running std::thread would terminate the process.
        if (!thread_.joinable()) return;
        http_.stop();
        thread_.join();
    }

    int port;
    bool keep_alive;
    std::mutex mutex;
    Game game;
    std::vector<Received> received;
    std::map<std::string, std::function<void(Reply&)>> intercepts;
    // One code per page: a second refuse() before the next request replaces the first.
    std::map<std::string, std::string> refusals;

private:
    void serve(const httplib::Request& in, httplib::Response& out) {
        const Received request = readRequest(in);
        std::unique_lock lock(mutex);
        received.push_back(request);
        // Taking the entry out limits the refusal to one request. The game is not asked then, so
        // its state stays as it was.
        const auto refusal = refusals.extract(request.page);
        Response response = refusal ? Game::refusal(refusal.mapped())
                                    : game.serve(request, in.get_header_value("Host"), in.get_header_value("Cookie"));
        const auto intercept = intercepts.find(request.page);
        // Copied so that the function can run after the unlock, even if intercept() replaces it
        // meanwhile. Run under the lock, a hook that calls state() or patchState() would deadlock.
        // Several workers may run the same hook at once.
        const auto change = intercept == intercepts.end() ? nullptr : intercept->second;
        lock.unlock();

        Reply reply{response.status, std::move(response.body)};
        if (change) change(reply);
        out.status = reply.status;
        if (!response.cookie.empty()) out.set_header("Set-Cookie", response.cookie + "; Path=/; HttpOnly");
        for (const std::string& cookie : reply.cookies) out.set_header("Set-Cookie", cookie);
        if (reply.drop) {
            // Promises one byte and then fails to deliver it, upon which the library closes the
            // connection.
            out.set_content_provider(1, response.type.c_str(),
                                     [](size_t, size_t, httplib::DataSink&) { return false; });
        } else if (reply.trickle_ms > 0) {
            // Ends when the client gives up, as the next byte cannot be written.
            out.set_content_provider(reply.body.size(), response.type.c_str(),
                                     [body = reply.body, pause = std::chrono::milliseconds(reply.trickle_ms)](
                                         size_t offset, size_t, httplib::DataSink& sink) {
                                         // The library calls again with the next offset until the
                                         // body is out. The worker is held all that time: 200
                                         // bytes at 50 ms take 10 seconds.
                                         std::this_thread::sleep_for(pause);
                                         return sink.write(body.data() + offset, 1);
                                     });
        } else if (!reply.body.empty()) {
            // Content that is set whole would be compressed, which takes longer than all the rest.
            out.set_content_provider(reply.body.size(), response.type.c_str(),
                                     [body = reply.body](size_t offset, size_t length, httplib::DataSink& sink) {
                                         // The body is captured by value because the library calls
                                         // this after serve() has returned.
                                         return sink.write(body.data() + offset, length);
                                     });
        }
    }

    httplib::Server http_;
    std::thread thread_;
};

Server::Server(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {}

// Defined here, where Impl is complete, as unique_ptr needs that to delete it.
Server::~Server() = default;

std::string Server::url() const {
    return std::string("http://") + HOST + ":" + std::to_string(impl_->port) + "/";
}

void Server::pause() {
    impl_->stop();
}

void Server::resume() {
    impl_->listen();
}

std::vector<std::string> Server::pages() const {
    std::vector<std::string> names;
    for (const auto& [name, page] : impl_->game.site().pages) names.push_back(name);
    return names;
}

std::vector<Received> Server::received(std::string_view page) const {
    const std::lock_guard lock(impl_->mutex);
    std::vector<Received> found;
    std::ranges::copy_if(impl_->received, std::back_inserter(found),
                         [&](const Received& request) { return page.empty() || request.page == page; });
    return found;
}

std::vector<std::string> Server::errors() const {
    const std::lock_guard lock(impl_->mutex);
    return impl_->game.errors();
}

void Server::intercept(std::string page, std::function<void(Reply&)> change) {
    const std::lock_guard lock(impl_->mutex);
    impl_->intercepts[std::move(page)] = std::move(change);
}

void Server::refuse(std::string page, std::string code) {
    const std::lock_guard lock(impl_->mutex);
    impl_->refusals[std::move(page)] = std::move(code);
}

void Server::patchState(std::string_view json_merge_patch) {
    const std::lock_guard lock(impl_->mutex);
    impl_->game.patchState(json_merge_patch);
}

std::string Server::state(std::string_view json_pointer) const {
    const std::lock_guard lock(impl_->mutex);
    return impl_->game.state(json_pointer);
}

}  // namespace standin
