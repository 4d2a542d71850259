#pragma once

#include <string>
#include <string_view>

#include "platform/base/Callback.h"
#include "platform/data/Xml.h"
#include "platform/net/Http.h"
#include "quernkit/net/Param.h"

namespace gorvane {

using AnswerHandler = Callback<const Xml&>;
/// Takes a description of the failure that is fit to be shown.
using FailureHandler = Callback<const std::string&>;

/// One HTTP exchange with a page below a channel's base address.
class Request {
public:
    enum class State { none, wait, send, ok, error };
    enum class Method { GET, POST };

    Request(std::string page, AnswerHandler callback, Params variables = {}, FailureHandler error_callback = {},
            Method method = Method::GET, Http::Twice twice = Http::Twice::harmful);

    /// Sets the queue's two handlers, of which the exchange calls one: with the body, or with what went wrong.
    void addEvent(Callback<const HttpResult&> on_complete, FailureHandler on_failure);
    void removeEvent();

    void sendRequest(const std::string& base_url);

    /// `param` without the values of passwords, credentials and receipts.
    std::string paramForLog() const;
    /// An answer up to its first secret, whose end cannot be trusted in one that is damaged.
    static std::string_view bodyForLog(std::string_view body);

    /// May carry a query string of its own.
    const std::string page;
    const AnswerHandler callback;
    const FailureHandler error_callback;
    const Params variables;
    /// The variables in form encoding.
    const std::string param;
    const Method method;
    const Http::Twice twice;

    State state = State::none;
    int id = 0;
    double send_time = 0;

private:
    Callback<const HttpResult&> on_complete_;
    FailureHandler on_failure_;
};

}  // namespace gorvane
