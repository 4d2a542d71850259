#include "platform/net/CookieJar.h"

#include <set>

#include "platform/base/Strings.h"

namespace gorvane {
namespace {

/// A line holds the domain, whether it covers subdomains, the path, whether it is secure, the expiry, the name and the
/// value, one tab apart.
std::string keyOf(const std::string& line) {
    const std::vector<std::string> fields = split(line, '\t');
    return fields.size() < 6 ? line : cat(fields[0], '\t', fields[2], '\t', fields[5]);
}

std::vector<std::string> linesOf(CURL* handle) {
    curl_slist* list = nullptr;
    std::vector<std::string> lines;
    if (curl_easy_getinfo(handle, CURLINFO_COOKIELIST, &list) != CURLE_OK) return lines;
    for (const curl_slist* item = list; item; item = item->next) lines.emplace_back(item->data);
    curl_slist_free_all(list);
    return lines;
}

}  // namespace

std::vector<std::string> CookieJar::lend(CURL* handle) const {
    std::vector<std::string> lent;
    lent.reserve(cookies_.size());
    for (const auto& [key, line] : cookies_) {
        curl_easy_setopt(handle, CURLOPT_COOKIELIST, line.c_str());
        lent.push_back(line);
    }
    return lent;
}

void CookieJar::keep(CURL* handle, const std::vector<std::string>& lent) {
    std::map<std::string, std::string> ended_with;
    for (std::string& line : linesOf(handle)) ended_with[keyOf(line)] = std::move(line);
    // What the server ended, unless another exchange has set it again meanwhile.
    for (const std::string& line : lent) {
        const auto kept = cookies_.find(keyOf(line));
        if (!ended_with.contains(keyOf(line)) && kept != cookies_.end() && kept->second == line) cookies_.erase(kept);
    }
    // What it set or changed; what it was lent and left as it was may have been changed by another exchange since.
    const std::set<std::string> unchanged(lent.begin(), lent.end());
    for (auto& [key, line] : ended_with) {
        if (!unchanged.contains(line)) cookies_[key] = std::move(line);
    }
}

}  // namespace gorvane
