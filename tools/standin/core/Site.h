#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "standin/core/Xml.h"

namespace standin {

class Context;

/// Everything that the page groups serve, and what they add to each other's answers.
class Site {
public:
    using Handler = std::function<void(Context&)>;
    using Names = std::vector<std::string>;

    struct Page {
        Names params;
        Handler handler;
        bool needs_login = true;
    };

    /// Something that is no XML answer. An empty body is "not found".
    struct Document {
        std::string type, body;
    };

    /// A page under /game/ (or "chat") with the parameters it knows. A page that counts quest actions knows `quest`,
    /// the hints of the quests that may count it.
    void page(const std::string& name, Names params, Handler handler) {
        pages[name] = {std::move(params), std::move(handler)};
    }
    /// The same, answered without the login cookie too.
    void openPage(const std::string& name, Names params, Handler handler) {
        pages[name] = {std::move(params), std::move(handler), false};
    }

    std::map<std::string, Page> pages;
    /// By the start of the path ("event/List.html", "resource/"); the whole path is `request.page`.
    std::map<std::string, std::function<Document(Context&)>> documents;

    /// Fill a fresh saved game, in the order of the groups.
    std::vector<std::function<void(Context&, bool veteran)>> on_seed;
    /// Run before every page, to catch up with the clock.
    std::vector<Handler> on_request;
    /// Add to the login answers.
    std::vector<Handler> on_device_login, on_user_login;
    /// Add to every `player` element: guild, unread counts, attendance, arena, protection.
    std::vector<std::function<void(Context&, Xml player)>> on_player;
};

/// Lets every page group add itself.
void addPageGroups(Site& site);

}  // namespace standin
