/*
 * Parses, tests and joins addresses, leaving the splitting and the resolving of relative paths to
 * libcurl. Stray bytes are percent-encoded before libcurl sees them, and an address it refuses
 * comes out as "" or false.
 */
#include "platform/net/Url.h"

#include <memory>

#include <arpa/inet.h>
#include <curl/curl.h>

#include "platform/base/Strings.h"

namespace gorvane {
namespace {

class ParsedUrl {
public:
    /// A relative address is taken against the one set before.
    bool set(const std::string& address) {
        return curl_url_set(url_.get(), CURLUPART_URL, Url::encodeStrays(address).c_str(), 0) == CURLUE_OK;
    }

    std::string get(CURLUPart part) const {
        char* text = nullptr;
        curl_url_get(url_.get(), part, &text, 0);
        // libcurl allocates the part, so it is freed here once the return has copied it. A part
        // that is missing leaves `text` null.
        const std::unique_ptr<char, decltype(&curl_free)> owner(text, &curl_free);
        return text ? text : "";
    }

private:
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url_{curl_url(), &curl_url_cleanup};
};

}  // namespace

std::string Url::scheme(std::string_view address) {
    // A colon counts only before the first slash, question mark or hash: "a/b:c" is relative.
    const auto end = address.find_first_of(":/?#");
    if (end == std::string_view::npos || address[end] != ':') return "";
    std::string name(address.substr(0, end));
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return name;
}

bool Url::isWeb(std::string_view address) {
    const std::string name = scheme(address);
    return name == "http" || name == "https";
}

bool Url::isLoopback(const std::string& address) {
    ParsedUrl url;
    const std::string host = url.set(address) ? url.get(CURLUPART_HOST) : "";
    in_addr number{};
    // inet_pton takes only four full numbers, so a name such as "127.example.com" does not pass.
    return host == "localhost" || host == "[::1]" ||
           (inet_pton(AF_INET, host.c_str(), &number) == 1 && host.starts_with("127."));
}

std::string Url::encodeStrays(std::string_view address) {
    // The percent sign is among these so that "%20" does not become "%2520".
    constexpr std::string_view STRUCTURE = ":/?#[]@!$&'()*+,;=%";
    std::string encoded;
    for (const char& c : address) {
        const std::string_view one(&c, 1);
        encoded += STRUCTURE.find(c) == std::string_view::npos ? percentEncode(one) : std::string(one);
    }
    return encoded;
}

std::string Url::resolve(const std::string& base, std::string_view link) {
    if (!scheme(link).empty()) return encodeStrays(link);
    if (link.empty() || link.starts_with('#')) return cat(base.substr(0, base.find('#')), encodeStrays(link));
    ParsedUrl url;
    return url.set(base) && url.set(std::string(link)) ? url.get(CURLUPART_URL) : "";
}

}  // namespace gorvane
