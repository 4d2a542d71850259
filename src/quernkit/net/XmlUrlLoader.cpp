#include "quernkit/net/XmlUrlLoader.h"

#include <algorithm>
#include <string_view>

#include "quernkit/log/Logger.h"
#include "quernkit/utils/Counter.h"
#include "quernkit/utils/DateTime.h"

namespace gorvane {
namespace {

using State = Request::State;

constexpr int LOGGED_BODY_LENGTH = 2000;

void log(const Request& req, const auto&... words) {
    Logger::info(cat("[Comm #", req.id, " ", words...));
}

}  // namespace

XmlUrlLoader::~XmlUrlLoader() {
    // What is still queued goes unanswered; its handlers would keep it alive for ever.
    for (const auto& req : reqq_) req->removeEvent();
}

std::shared_ptr<Request> XmlUrlLoader::request(std::shared_ptr<Request> req) {
    req->state = State::wait;
    req->id = Counter::next("comm");
    // The handlers keep the request alive past its place in the queue; `removeEvent` opens that circle.
    req->addEvent({this, [this, req](const HttpResult& answer) { onComplete(*req, answer); }},
                  {this, [this, req](const std::string& description) { onIoError(*req, description); }});
    reqq_.push_back(req);
    sendWaiting();
    log(*req, "request] ", req->page, "(", req->paramForLog(), ")");
    return req;
}

void XmlUrlLoader::sendWaiting() {
    std::erase_if(reqq_, [](const auto& req) { return req->state == State::ok || req->state == State::error; });
    auto in_flight = std::ranges::count(reqq_, State::send, &Request::state);
    for (const auto& req : reqq_) {
        if (in_flight >= MAX_REQ) break;
        if (req->state != State::wait) continue;
        req->state = State::send;
        log(*req, "send]");
        req->sendRequest(url);
        ++in_flight;
    }
}

void XmlUrlLoader::onIoError(Request& req, const std::string& description) {
    req.removeEvent();
    req.state = State::error;
    log(req, "ioError] ", description);
    sendWaiting();
    req.error_callback(description);
}

void XmlUrlLoader::onComplete(Request& req, const HttpResult& result) {
    req.removeEvent();
    req.state = State::ok;
    log(req, "complete] ", DateTime::getTime() - req.send_time, "ms");
    sendWaiting();

    const Xml& answer = result.document;
    if (!answer) {
        Logger::info(result.document_error);
        // Only its head, which is as far as the log shows: an answer may be 16 MB.
        const std::string_view head = std::string_view(result.body).substr(0, 4 * LOGGED_BODY_LENGTH);
        Logger::info(utf16Prefix(validUtf8(Request::bodyForLog(head)), LOGGED_BODY_LENGTH));
        return req.error_callback("The server's answer could not be read.");
    }
    if (!preCheck(answer)) return;
    eventCheck(answer);
    req.callback(answer);
}

}  // namespace gorvane
