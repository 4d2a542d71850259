#pragma once

#include <atomic>
#include <list>

#include <gtest/gtest.h>
#include <httplib.h>
#include <pugixml.hpp>

#include "standin/Server.h"

namespace standin {

/// A stand-in on a clock of its own, and a logged-in caller. A server error fails the test.
class Visitor {
public:
    explicit Visitor(const std::string& account = "veteran", const std::string& data_dir = "")
        : server({.data_dir = data_dir, .account = account, .clock = [this] { return now.load(); }}),
          http(server.url().substr(0, server.url().size() - 1)) {
        const std::string cookie = http.Get("/game/auth/DeviceLogin2")->get_header_value("Set-Cookie");
        http.set_default_headers({{"Cookie", cookie.substr(0, cookie.find(';'))}});
        login = get("auth/UserLogin2");
    }
    ~Visitor() { EXPECT_EQ(server.errors(), std::vector<std::string>()); }

    /// The root of the answer to a page with its query, such as "town/doBuild?build_id=1".
    pugi::xml_node get(const std::string& page) {
        pugi::xml_document& answer = answers_.emplace_back();
        const auto result = http.Get(("/game/" + page).c_str());
        EXPECT_TRUE(result && answer.load_string(result->body.c_str())) << page;
        return answer.document_element();
    }
    /// The message code of the answer; "" when the page succeeds.
    std::string refusal(const std::string& page) { return get(page).child_value("message"); }
    /// A number of the saved game, such as "/player/gold".
    int saved(const std::string& json_pointer) const { return std::stoi(server.state(json_pointer)); }

    std::atomic<double> now = 1'800'000'000;
    Server server;
    httplib::Client http;
    pugi::xml_node login;

private:
    std::list<pugi::xml_document> answers_;
};

/// The number at a path under an element, such as "player/gold".
inline int number(pugi::xml_node node, const char* path) {
    return node.first_element_by_path(path).text().as_int();
}

}  // namespace standin
