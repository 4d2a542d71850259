/*
 * Sends game requests through one queue and wraps their callbacks, so that the loading window, the
 * answer check and the failure dialog are handled in one place. request raises the window before
 * queueing and hands over two wrappers; the one that runs lowers the window, then picks which of
 * the caller's callbacks to call. action is request with fixed options.
 */
#include "game/common/net/Comm.h"

#include <utility>

#include "game/control/Dialogs.h"
#include "game/control/LoadingControl.h"
#include "game/control/MessageControl.h"
#include "platform/base/Renew.h"
#include "quernkit/log/Logger.h"
#include "quernkit/net/XmlUrlLoader.h"

namespace gorvane {
namespace {

XmlUrlLoader& queue() {
    // Never destroyed, as what waiting requests hold must not outlive the other statics.
    static XmlUrlLoader& queue = *new XmlUrlLoader;
    return queue;
}

void raiseWindow(Loading loading) {
    if (loading == Loading::shown) LoadingControl::startLoading();
    // Mode 2 leaves the window's own alpha alone, so only the backdrop turns transparent.
    if (loading == Loading::clear) LoadingControl::startLoading(0, 2);
}

void lowerWindow(Loading loading) {
    if (loading != Loading::none) LoadingControl::endLoading();
}

}  // namespace

void Comm::init(const std::string& base_url) {
    queue().url = base_url;
    Logger::info("[Comm Game Init] " + base_url);
}

std::shared_ptr<Request> Comm::request(std::string page, AnswerHandler handler, Params params, RequestOptions options) {
    const auto answered = [handler = std::move(handler), options](const Xml& answer) {
        lowerWindow(options.loading);
        // checkMessage is not called silent here, so it has already shown the refusal when refused
        // runs.
        if (options.check && !MessageControl::checkMessage(answer)) return options.refused();
        handler(answer);
    };
    const auto failed = [options](const std::string& description) {
        lowerWindow(options.loading);
        if (options.loading != Loading::none && !options.quiet) showMessage(description);
        // Runs for quiet and windowless requests too; only the dialog depends on those options.
        options.failed(description);
    };
    const auto method = options.post ? Request::Method::POST : Request::Method::GET;
    raiseWindow(options.loading);
    return queue().request(
        std::make_shared<Request>(std::move(page), answered, std::move(params), failed, method, options.twice));
}

void Comm::action(std::string page, AnswerHandler handler, Params params, Callback<> release) {
    // One callback serves both ways of failing; the lambda drops the description that a failure
    // handler receives.
    request(std::move(page), std::move(handler), std::move(params),
            {.loading = Loading::shown, .check = true, .failed = [release] { release(); }, .refused = release});
}

void Comm::reset() {
    renew(queue());
}

}  // namespace gorvane
