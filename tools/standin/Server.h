#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

/// How a server is started.
struct Options {
    /// 0: any free port.
    int port = 0;
    /// Empty: the state is kept in memory only.
    std::string data_dir;
    /// "new" or "veteran"; used when there is no saved game.
    std::string account = "new";
    /// Epoch seconds; empty: real time.
    std::function<double()> clock;
    /// Of the dice that the rules and battles roll.
    unsigned seed = 1;
    /// Keeps a connection open for the client's next request, as a server elsewhere does. Its end then waits for the
    /// idle ones, for seconds, so the tests' servers close each connection after one answer.
    bool keep_alive = false;
};

/// One request as it arrived, without its bare random number.
struct Received {
    std::string page, method;
    std::multimap<std::string, std::string> params;
    /// The cookies that came with it, as the header holds them.
    std::string cookie = {};

    /// The first value of that name, or "".
    std::string param(const std::string& name) const;
    std::vector<std::string> all(const std::string& name) const;
};

/// What goes back over the wire.
struct Reply {
    int status = 200;
    std::string body;
    /// Cuts the connection instead of answering.
    bool drop = false;
    /// Sends the body a byte at a time, this many milliseconds apart, as a server does that wants to hold the client.
    int trickle_ms = 0;
    /// Set-Cookie headers sent besides the login's.
    std::vector<std::string> cookies = {};
};

/// The game, chat and web hosts in one, listening on loopback on a thread of its own.
class Server {
public:
    explicit Server(Options options);
    ~Server();

    /// "http://127.0.0.1:PORT/": under it game/, resource/, chat/, server_list.xml and the web pages.
    std::string url() const;
    /// The names of the game's and the chat's pages.
    std::vector<std::string> pages() const;
    /// The requests of a page ("town/doCollectGold", "chat"), or of all pages, oldest first.
    std::vector<Received> received(std::string_view page = {}) const;
    /// Unknown pages, unknown parameters and exceptions.
    std::vector<std::string> errors() const;

    /// Alters the real answers of that page; an empty function ends it.
    void intercept(std::string page, std::function<void(Reply&)> change);
    /// The next request of that page is refused with that message code and changes nothing.
    void refuse(std::string page, std::string code);

    void patchState(std::string_view json_merge_patch);
    /// The JSON text of a part of the saved game, such as "/player/gold".
    std::string state(std::string_view json_pointer) const;

    /// Between these two it has neither socket nor thread, so that the process can fork.
    void pause();
    void resume();

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace standin
