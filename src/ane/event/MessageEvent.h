#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gorvane {

/// How sending through the messenger went: its own text, or a failure's code and message.
struct MessageEvent {
    static constexpr std::string_view SUCCESS = "message_success";
    static constexpr std::string_view FAILED = "message_failed";

    std::string_view type;
    std::optional<std::string> data;
    std::optional<std::string> extraData;
};

}  // namespace gorvane
