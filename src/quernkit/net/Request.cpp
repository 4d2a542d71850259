/*
 * Builds and sends one HTTP exchange and prepares versions of its parameters and answer for the
 * log. The variables are encoded once, at construction. The handlers must be set before sending,
 * because the completion takes its own copies then.
 */
#include "quernkit/net/Request.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/net/Http.h"
#include "quernkit/utils/DateTime.h"
#include "quernkit/utils/Numeric.h"

namespace gorvane {
namespace {

constexpr std::array SECRET_NAMES = {"password", "uid1", "uid2", "token", "user_data", "data", "extra_data"};

std::string formEncode(const Params& params) {
    std::vector<std::string> pairs;
    for (const auto& [name, values] : params) {
        for (const std::string& value : values) pairs.push_back(cat(percentEncode(name), "=", percentEncode(value)));
    }
    return join(pairs, "&");
}

}  // namespace

// `param` is encoded from the member, as the argument of the same name has been moved from by
// then. This relies on `variables` being declared before `param` in the class.
Request::Request(std::string page, AnswerHandler callback, Params variables, FailureHandler error_callback,
                 Method method, Http::Twice twice)
    : page(std::move(page)),
      callback(std::move(callback)),
      error_callback(std::move(error_callback)),
      variables(std::move(variables)),
      param(formEncode(this->variables)),
      method(method),
      twice(twice) {}

void Request::addEvent(Callback<const HttpResult&> on_complete, FailureHandler on_failure) {
    on_complete_ = std::move(on_complete);
    on_failure_ = std::move(on_failure);
}

void Request::removeEvent() {
    addEvent({}, {});
}

void Request::sendRequest(const std::string& base_url) {
    // Leaves the address ready for more parameters: "a" becomes "a?", and "a?b=1" becomes
    // "a?b=1&".
    const std::string address = cat(base_url, page, page.find('?') == std::string::npos ? "?" : "&");
    // Holding copies lets a handler call `removeEvent` without destroying the function that is
    // running.
    const Http::Completion done = [complete = on_complete_, failure = on_failure_](const HttpResult& result) {
        result.ok ? complete(result) : failure(result.error);
    };
    send_time = DateTime::getTime();
    if (method == Method::POST) return Http::post(address, param, done, Http::Body::document);

    // A varying number at the end of the address keeps a cache from answering with an earlier
    // result.
    const int cache_breaker = Numeric::random(100000, 999999);
    Http::get(cat(address, param, param.empty() ? "" : "&", cache_breaker), done, Http::Body::document, twice);
}

std::string_view Request::bodyForLog(std::string_view body) {
    // Each pass shortens the text further, so it ends before whichever tag comes first; a name not
    // found leaves it whole.
    for (const char* name : SECRET_NAMES) body = body.substr(0, body.find(cat("<", name, ">")));
    return body;
}

std::string Request::paramForLog() const {
    Params shown = variables;
    for (auto& [name, values] : shown) {
        // Blanks the values but keeps the names, so the log still shows which parameters were
        // sent.
        if (std::ranges::count(SECRET_NAMES, name) > 0) std::ranges::fill(values, "");
    }
    return formEncode(shown);
}

}  // namespace gorvane
