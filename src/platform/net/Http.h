#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/base/Callback.h"
#include "platform/base/ScopedSwitch.h"
#include "platform/data/Xml.h"

namespace gorvane {

struct HttpResult {
    bool ok = false;
    std::string body;
    /// Why it failed, fit to be shown and logged: it never holds the query string.
    std::string error;
    /// Where the body came from, after any redirection.
    std::string url;
    /// For a request that asked for a document, the body read as one, and then the body is left empty; none, and why in
    /// `document_error`, when it is not.
    Xml document;
    std::string document_error;
};

/// Requests that never block the loop and never complete inside the call. Cookies are kept for the run, but none of an
/// answer that failed. An error status, a connection silent for 30 seconds, or an answer unfinished at the deadline is
/// a failure.
class Http {
public:
    using Completion = Callback<const HttpResult&>;
    /// Whether the server may be given a request twice. libcurl sends a request again by itself when a connection that
    /// it kept from an earlier one turns out to have closed as the request went out; a request that may go twice, as
    /// a read does, rides on such a connection, and any other opens one of its own, as a repeated purchase would spend
    /// the player's gold twice.
    enum class Twice { harmful, harmless };
    enum class Body {
        bytes,
        /// An XML document, read on a thread of its own: an answer of megabytes would hold the loop for a second.
        /// The completions still run in the order the answers came in.
        document,
    };

    static void get(const std::string& url, Completion done, Body body = Body::bytes, Twice twice = Twice::harmful);
    static void post(const std::string& url, const std::string& form, Completion done, Body body = Body::bytes);

    /// Requests whose completion has not run yet.
    static int inFlight();
    /// Drops the completions of the requests in flight, as in a new process; their answers, when they come, go nowhere.
    static void reset();

    /// For play on virtual time: while the switch lives, completions run only in `deliver`.
    static ScopedSwitch deliverManually();
    /// For repeatable play: while the switch lives, the server gets one request at a time, in the order of their
    /// sending.
    static ScopedSwitch sendInTurn();
    /// How long the requests sent from now on may take in all, however steadily the server trickles: by default long
    /// enough for the largest answer over the slowest phone line. Tests of a slow server shorten it. Gives the one it
    /// replaces.
    static std::chrono::milliseconds setDeadline(std::chrono::milliseconds deadline);

    /// Waits up to that many real milliseconds for the requests in flight, then runs the completions of those that
    /// have finished, each as an event, in the order of their sending.
    static void deliver(int patience_ms);
    /// Waits for the answers without delivering them, then keeps no thread until the next request: safe to fork.
    static void rest(int patience_ms);
};

}  // namespace gorvane
