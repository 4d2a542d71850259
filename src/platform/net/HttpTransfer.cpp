#include "platform/net/HttpTransfer.h"

#include <algorithm>
#include <utility>

#include "platform/base/Strings.h"
#include "platform/net/Url.h"

namespace gorvane {
namespace {

constexpr long PATIENCE_SECONDS = 30;
constexpr long MAX_REDIRECTS = 5;
constexpr std::size_t MAX_BODY_BYTES = 16 << 20;

std::string describe(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT: return "The server could not be reached. Please check your connection.";
        case CURLE_OPERATION_TIMEDOUT: return "The server did not answer in time.";
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR: return "The connection to the server was lost.";
        case CURLE_WRITE_ERROR: return "The server's answer was too large.";
        default: return cat("The request failed: ", curl_easy_strerror(code), ".");
    }
}

}  // namespace

HttpTransfer::HttpTransfer(const std::string& url, const std::optional<std::string>& form,
                           std::chrono::milliseconds deadline, CURLSH* sessions, bool on_kept_connection) {
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(handle(), option, value); };
    set(CURLOPT_URL, Url::encodeStrays(url).c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    set(CURLOPT_USERAGENT, "Gorvane");
    set(CURLOPT_ACCEPT_ENCODING, "gzip");
    set(CURLOPT_SHARE, sessions);
    // Starts the cookie engine, which reads no file.
    set(CURLOPT_COOKIEFILE, "");
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CONNECTTIMEOUT, PATIENCE_SECONDS);
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, PATIENCE_SECONDS);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(deadline.count()));
    // libcurl sends a request again when a reused connection dies, and the game's GETs spend gold.
    if (!on_kept_connection) {
        set(CURLOPT_FRESH_CONNECT, 1L);
        set(CURLOPT_FORBID_REUSE, 1L);
    }
    set(CURLOPT_WRITEFUNCTION, &HttpTransfer::receive);
    set(CURLOPT_WRITEDATA, this);
    if (Url::isLoopback(url)) set(CURLOPT_PROXY, "");
    if (form) set(CURLOPT_COPYPOSTFIELDS, form->c_str());
}

HttpResult HttpTransfer::finish(CURLcode code) {
    if (code != CURLE_OK) return {.error = describe(code)};

    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status > 299) return {.error = cat("The server reported an error (HTTP ", status, ").")};

    const char* url = nullptr;
    curl_easy_getinfo(handle(), CURLINFO_EFFECTIVE_URL, &url);
    return {.ok = true, .body = std::move(body_), .url = url ? url : ""};
}

std::size_t HttpTransfer::receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    std::string& received = self.body_;
    if (received.size() + count > MAX_BODY_BYTES) return 0;
    if (received.empty()) {
        // Room for what the server says it sends, within the limit, so that a large answer is not held twice over
        // while it grows; a compressed one says the size on the wire, and grows from there.
        curl_off_t length = -1;
        curl_easy_getinfo(self.handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        if (length > 0) received.reserve(std::min(static_cast<std::size_t>(length), MAX_BODY_BYTES));
    }
    received.append(bytes, count);
    return count;
}

}  // namespace gorvane
