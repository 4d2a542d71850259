#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gorvane {

/// News from a store: purchase data and signature, or a failure's code and message.
struct BillingEvent {
    static constexpr std::string_view SUCCESS = "billing_success";
    static constexpr std::string_view FAILED = "billing_failed";
    static constexpr std::string_view CANCEL = "billing_cancel";
    static constexpr std::string_view GOOGLE_EXIST = "billing_google_exist";
    static constexpr std::string_view GOOGLE_NOT_EXIST = "billing_google_not_exist";
    static constexpr std::string_view GOOGLE_CONSUMED = "billing_google_consumed";
    static constexpr std::string_view NAVER2_EXIST = "billing_naver2_exist";
    static constexpr std::string_view NAVER2_NOT_EXIST = "billing_naver2_not_exist";
    static constexpr std::string_view NAVER2_CONSUMED = "billing_naver2_consumed";

    std::string_view type;
    std::optional<std::string> result;
    std::optional<std::string> extra;
};

}  // namespace gorvane
