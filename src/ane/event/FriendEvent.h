#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gorvane {

/// The messenger's list of contacts, or a failure's code and message.
struct FriendEvent {
    static constexpr std::string_view SUCCESS = "friend_success";
    static constexpr std::string_view FAILED = "friend_failed";

    std::string_view type;
    std::optional<std::string> data;
    std::optional<std::string> extraData;
};

}  // namespace gorvane
