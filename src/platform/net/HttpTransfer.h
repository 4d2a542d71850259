#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include <curl/curl.h>

#include "platform/net/Http.h"

namespace gorvane {

/// One exchange as libcurl sees it.
class HttpTransfer {
public:
    /// With a form it is a POST. Unfinished at the deadline, it fails. Only one that may go to the server twice takes
    /// a connection kept from an earlier one, and leaves its own for the next.
    HttpTransfer(const std::string& url, const std::optional<std::string>& form, std::chrono::milliseconds deadline,
                 CURLSH* sessions, bool on_kept_connection = false);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    CURL* handle() const { return handle_.get(); }
    HttpResult finish(CURLcode code);

private:
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer);

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), &curl_easy_cleanup};
    std::string body_;
};

}  // namespace gorvane
