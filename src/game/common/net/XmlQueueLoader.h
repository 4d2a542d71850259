#pragma once

#include <deque>
#include <memory>
#include <string>

#include "quernkit/net/Request.h"

namespace gorvane {

/// Fetches game-server pages strictly one after another. A list that has been started runs on without its loader.
class XmlQueueLoader {
public:
    void addItem(std::string page, AnswerHandler callback, Params params = {});
    void resetItem();

    /// Calls `complete_callback` after the last item's callback, or `failed` for the first page that is lost or
    /// refused.
    void startLoading(Callback<> complete_callback, FailureHandler failed = {});

private:
    struct Item {
        std::string page;
        AnswerHandler callback;
        Params params;
    };
    struct Run {
        std::deque<Item> item_list;
        Callback<> complete_callback;
        FailureHandler failed;
    };

    static void loadNext(const std::shared_ptr<Run>& run);

    std::shared_ptr<Run> run_ = std::make_shared<Run>();
};

}  // namespace gorvane
