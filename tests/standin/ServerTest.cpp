#include <filesystem>
#include <fstream>

#include "Visitor.h"
#include "platform/display/ClipLibrary.h"

namespace standin {
namespace {

TEST(StandinServer, KnowsThePlayerOnlyByTheCookie) {
    Visitor visitor;
    // A bare number in the query is accepted and not reported as an unknown parameter.
    EXPECT_EQ(visitor.refusal("player/Data?123456"), "");
    const std::string cookie = visitor.http.Get("/game/auth/DeviceLogin")->get_header_value("Set-Cookie");
    const std::string pair = cookie.substr(0, cookie.find(';'));
    // The login cookie must be found behind another one in the same header.
    visitor.http.set_default_headers({{"Cookie", "theme=dark; " + pair}});
    EXPECT_EQ(visitor.refusal("player/Data"), "");
    // No cookie, the right name with a longer value, and a longer name that ends in the right one:
    // a comparison of mere beginnings or parts would let some of these through.
    for (const std::string& other : {std::string(), pair + "7", "x" + pair}) {
        visitor.http.set_default_headers({{"Cookie", other}});
        EXPECT_EQ(visitor.refusal("player/Data"), "invalid_login") << other;
    }
}

TEST(StandinServer, ReportsUnknownPagesAndParameters) {
    const Server server({});
    // The URL ends in a slash, which is cut off to leave the scheme, host and port for the client.
    httplib::Client http(server.url().substr(0, server.url().size() - 1));
    EXPECT_EQ(http.Get("/game/town/doNothing")->status, 404);
    EXPECT_EQ(http.Get("/game/auth/DeviceLogin?colour=red")->status, 400);
    // A quest hint only goes to a page that counts quest actions.
    EXPECT_EQ(http.Get("/game/auth/DeviceLogin?quest=3")->status, 400);
    // Nor are there addresses to hand out without the request's Host.
    EXPECT_EQ(http.Get("/server_list.xml", {{"Host", ""}})->status, 400);
    // Each of the four requests above leaves one entry.
    EXPECT_EQ(server.errors().size(), 4u);
}

TEST(StandinServer, RecordsRepeatedAndEncodedParameters) {
    Visitor visitor("new");
    visitor.get("guild/doGuildCreate?name=%EC%98%81%EC%9B%85&quest=7&quest=7&654321");
    const Received request = visitor.server.received("guild/doGuildCreate").at(0);
    EXPECT_EQ(request.param("name"), "영웅");
    EXPECT_EQ(request.all("quest"), (std::vector<std::string>{"7", "7"}));
    // The name and the two quest entries make three; the bare number at the end is not kept as a
    // parameter.
    EXPECT_EQ(request.params.size(), 3u);
}

TEST(StandinServer, RefusesOnceAndDropsOnRequest) {
    Visitor visitor;
    visitor.server.patchState(R"({"player": {"gold": 5}, "town": {"tgold": 70}})");
    visitor.server.refuse("town/doCollectGold", "max_gold");
    EXPECT_EQ(visitor.refusal("town/doCollectGold"), "max_gold");
    // The refusal was used up by one request, so this one collects: 5 + 70 = 75.
    EXPECT_EQ(number(visitor.get("town/doCollectGold"), "player/gold"), 75);

    visitor.server.intercept("player/Data", [](Reply& reply) { reply.drop = true; });
    EXPECT_FALSE(visitor.http.Get("/game/player/Data"));
    // Unlike a refusal, an interception stays in place until an empty function replaces it.
    visitor.server.intercept("player/Data", {});
    EXPECT_TRUE(visitor.http.Get("/game/player/Data"));
}

TEST(StandinServer, KeepsTheGameAcrossRunsAndSetsADamagedOneAside) {
    // The process id keeps test runs that go on at the same time out of each other's folder.
    const std::string folder = testing::TempDir() + "standin-" + std::to_string(getpid());
    // The visitor is a temporary and is gone at the end of the statement, before the next one
    // opens the same folder.
    Visitor("new", folder).get("auth/doRegister?name=Ione&god_type=2");
    EXPECT_EQ(Visitor("new", folder).server.state("/player/name"), "\"Ione\"");
    // JSON that breaks off in the middle. The stream is a temporary too, so the text is written
    // out before the next visitor reads it.
    std::ofstream(folder + "/new.json") << "{\"player\":";
    // The game starts anew with an empty name, shown as JSON text with its quotes, while the
    // damaged file is kept under another name.
    EXPECT_EQ(Visitor("new", folder).server.state("/player/name"), "\"\"");
    EXPECT_TRUE(std::filesystem::exists(folder + "/new.json.damaged"));
    std::filesystem::remove_all(folder);
}

TEST(StandinServer, ServesTheAddressesItHandsOut) {
    Visitor visitor;
    const pugi::xml_node login = visitor.get("auth/DeviceLogin");
    for (const char* name : {"notice_page", "event_page", "link"}) {
        const std::string address = login.child_value(name);
        ASSERT_TRUE(address.starts_with(visitor.server.url()));
        // The client is already bound to the server, so the address is reduced to its path.
        EXPECT_NE(visitor.http.Get("/" + address.substr(visitor.server.url().size()))->body.find("<a href"),
                  std::string::npos);
    }
    // Skips the 17 characters of the scheme, a host of nine characters and the colon, and drops
    // the final slash: a URL of 22 characters leaves a port of four digits.
    const std::string host = "127.0.0.1:" + visitor.server.url().substr(17, visitor.server.url().size() - 18);
    EXPECT_NE(visitor.http.Get("/server_list.xml")->body.find("<url>" + host + "</url>"), std::string::npos);
}

TEST(StandinServer, PaintsItsPicturesFromClipsOfItsOwn) {
    Visitor visitor;
    // Asks twice, so that a picture has to come out right on a repeated request as well.
    for (int time = 0; time < 2; ++time) {
        const auto picture = visitor.http.Get("/resource/equip_icon/0.png");
        ASSERT_TRUE(picture);
        EXPECT_TRUE(picture->body.starts_with("\x89PNG")) << "time " << time;
    }
    EXPECT_TRUE(gorvane::ClipLibrary::names().empty()) << "a client in the same process keeps its clips to itself";
}

}  // namespace
}  // namespace standin
