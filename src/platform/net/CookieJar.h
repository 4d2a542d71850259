#pragma once

#include <map>
#include <string>
#include <vector>

#include <curl/curl.h>

namespace gorvane {

/// The cookies of the run. An exchange starts with all of them, and only one that the client accepted changes them:
/// what a failed or refused answer sets is dropped with it. Used on the network's thread alone.
class CookieJar {
public:
    /// Gives the handle every cookie, and gives them back as they were lent.
    std::vector<std::string> lend(CURL* handle) const;
    /// Keeps what the exchange on that handle, lent those cookies, set, changed or ended.
    void keep(CURL* handle, const std::vector<std::string>& lent);

private:
    /// Cookie lines as libcurl writes them, by domain, path and name.
    std::map<std::string, std::string> cookies_;
};

}  // namespace gorvane
