/*
 * Serves whole documents instead of game answers: the HTML pages, an empty icon and the list of
 * servers. Each is stored under its path as a function that builds the document when it is asked
 * for.
 */
#include <string>
#include <string_view>

#include "standin/pages/Page.h"

namespace standin {
namespace {

/// Serves world/web/NAME.html inside the frame that all web pages share.
void addHtml(Site& site, const std::string& path, const std::string& name) {
    // The name is captured by value because the function outlives this call.
    site.documents[path] = [name](Context&) {
        constexpr std::string_view PLACE = "<!-- page -->";
        std::string html = World::file("web/frame.html");
        // The frame must contain the marker, because replace throws when find comes back without a
        // position.
        html.replace(html.find(PLACE), PLACE.size(), World::file("web/" + name + ".html"));
        return Site::Document{"text/html; charset=utf-8", html};
    };
}

Site::Document serverList(Context& ctx) {
    // The root needs at least two parts between slashes, or at() throws.
    const std::string host = split(ctx.root, '/').at(1);
    ctx.answer.add("server_list")
        .add("server", {{"status", 1}, {"url", host}, {"group", 1}, {"seq", 1}, {"message", ""}});
    return {"text/xml; charset=utf-8", ctx.answerText()};
}

}  // namespace

void addWebPages(Site& site) {
    site.documents["server_list.xml"] = serverList;
    site.documents["favicon.ico"] = [](Context&) { return Site::Document{"text/plain", ""}; };
    addHtml(site, "event/List.html", "event");
    for (const std::string name : {"notice", "community", "help", "support", "update"}) {
        addHtml(site, "web/" + name + ".html", name);
    }
}

}  // namespace standin
