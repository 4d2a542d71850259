#pragma once

#include "game/common/display/ScrollText.h"
#include "game/display/Page.h"
#include "quernkit/manager/TabManager.h"

namespace gorvane {

/// The entire and the guild channel, newest line first, with a brake on flooding.
class ChatPage : public Page {
public:
    static constexpr int LOG_COUNT = 34;
    /// At most this many messages within `TIME_QUEUE_TIME` seconds.
    static constexpr int TIME_QUEUE_SIZE = 4;
    static constexpr int TIME_QUEUE_TIME = 30;

    ChatPage();

    void pageIn() override { chatUpdated(); }
    void onBackButton() override;

private:
    void tabSelected(const std::string& key);
    void chatUpdated();
    void send();

    TabManager tabs_;
    ScrollText lines_{child("chat_area"), text("text_chat")};
    /// The times of the last messages, in epoch seconds.
    std::vector<int> time_queue;
};

}  // namespace gorvane
