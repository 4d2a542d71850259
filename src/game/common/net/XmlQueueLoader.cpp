/*
 * Works off a list of page requests, sending each one from the answer to the one before. The state
 * sits in a shared Run that the pending callback holds, so the chain goes on even when the loader
 * is gone. A lost or refused page stops it: failed runs, and the remaining items stay in the list
 * unrequested.
 */
#include "game/common/net/XmlQueueLoader.h"

#include <utility>

#include "game/common/net/Comm.h"
#include "game/control/MessageControl.h"
#include "game/data/define/ConstMessage.h"

namespace gorvane {

void XmlQueueLoader::addItem(std::string page, AnswerHandler callback, Params params) {
    run_->item_list.push_back({std::move(page), std::move(callback), std::move(params)});
}

void XmlQueueLoader::resetItem() {
    run_->item_list.clear();
}

void XmlQueueLoader::startLoading(Callback<> complete_callback, FailureHandler failed) {
    run_->complete_callback = std::move(complete_callback);
    run_->failed = std::move(failed);
    loadNext(run_);
}

void XmlQueueLoader::loadNext(const std::shared_ptr<Run>& run) {
    // Calls a copy, as the callback may start the same list again and so replace the original
    // while it runs.
    if (run->item_list.empty()) return Callback<>(run->complete_callback)();

    const Item item = std::move(run->item_list.front());
    run->item_list.pop_front();
    const auto loaded = [run, callback = item.callback](const Xml& answer) {
        if (!MessageControl::checkMessage(answer, true)) {
            return run->failed(ConstMessage::getMessage(answer.text("message")));
        }
        callback(answer);
        loadNext(run);
    };
    Comm::request(item.page, loaded, item.params, {.failed = run->failed});
}

}  // namespace gorvane
