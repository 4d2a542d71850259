#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gorvane {

/// News from a platform's login: its own text, or a failure's code and message.
struct LoginEvent {
    static constexpr std::string_view IS_VALID = "login_is_valid";
    static constexpr std::string_view SUCCESS = "login_success";
    static constexpr std::string_view FAILED = "login_failed";
    static constexpr std::string_view CANCEL = "login_cancel";

    std::string_view type;
    std::optional<std::string> data;
    std::optional<std::string> extraData;
};

}  // namespace gorvane
