/*
 * Keeps one loader with a base address of its own and passes each chat request to it as a GET with
 * an empty failure handler.
 */
#include "game/common/net/ChatComm.h"

#include <utility>

#include "platform/base/Renew.h"
#include "quernkit/log/Logger.h"
#include "quernkit/net/XmlUrlLoader.h"

namespace gorvane {
namespace {

XmlUrlLoader& queue() {
    // Allocated and not deleted, so that requests still waiting at exit are not torn down among
    // the other statics.
    static XmlUrlLoader& queue = *new XmlUrlLoader;
    return queue;
}

}  // namespace

void ChatComm::init(const std::string& base_url) {
    queue().url = base_url;
    Logger::info("[Comm Chat Init] " + base_url);
}

std::shared_ptr<Request> ChatComm::request(std::string page, AnswerHandler handler, Params params, Http::Twice twice) {
    return queue().request(std::make_shared<Request>(std::move(page), std::move(handler), std::move(params),
                                                     FailureHandler{}, Request::Method::GET, twice));
}

void ChatComm::reset() {
    renew(queue());
}

}  // namespace gorvane
