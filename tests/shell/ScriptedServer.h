#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gorvane {

/// A real HTTP server on loopback that notes what it is asked and answers as the test says: "<r/>" unless told
/// otherwise. While it lives, the client's HTTP and its picture decoding are on manual delivery.
class ScriptedServer {
public:
    struct Asked {
        std::string method, target, body, cookie;
        /// The client's end of the connection it came over.
        int port = 0;
    };
    struct Answer {
        std::string body = "<r/>";
        int status = 200;
        std::map<std::string, std::string> headers;
        /// Cuts the connection half-way through the answer.
        bool cut = false;
    };

    ScriptedServer();
    ~ScriptedServer();

    /// With a closing slash.
    std::string url() const;
    void answer(const std::string& path, Answer answer);
    std::vector<Asked> asked() const;

    /// Runs the loop and delivers answers and decoded pictures until nothing is in flight.
    static void settle();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace gorvane
