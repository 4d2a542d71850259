#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "platform/services/Desktop.h"
#include "platform/webview/Browser.h"
#include "shell/ScriptedServer.h"
#include "shell/ShellTest.h"

namespace gorvane {
namespace {

class WebPages : public ShellTest {
protected:
    void open(const std::string& body) {
        server.answer("/dir/first",
                      {cat("<style>body { margin: 0 } a { display: block; height: 100px }</style>", body)});
        browser.loadUrl(server.url() + "dir/first");
        server.settle();
    }

    static void touch(Point from, Point to) {
        Stage::press(from);
        Stage::move(to);
        Stage::release(to);
        ScriptedServer::settle();
    }

    static void tap(double y) { touch({50, y}, {50, y}); }

    std::string visibleText() const {
        Scene scene;
        browser.collect(scene, {});
        std::string text;
        for (const SceneItem& item : scene) text += item.drawing->text();
        return text;
    }

    static std::uint32_t colorAt(int x, int y) {
        Renderer renderer(1);
        renderer.render(Stage::root());
        return renderer.pixels()[y * renderer.width() + x] & 0xFFFFFF;
    }

    ScriptedServer server;
    Browser& browser = Stage::root().add<Browser>(720, 1000);
};

TEST_F(WebPages, ShowPicturesAndStyleSheetsFromRelativeAddresses) {
    BitmapData red(10, 10);
    red.draw(Box(10, 10, {.fill = Color::rgb(0xFF0000)}));
    server.answer("/red.png", {red.encode(ImageFormat::png)});
    server.answer("/dir/look.css", {"@import 'look.css'; body { background: #0000ff }"});
    open("<link rel=stylesheet href=look.css><img src=../red.png width=200><img src=gone.png><p>신들의 \xFF <b>전쟁");

    EXPECT_EQ(colorAt(190, 190), 0xFF0000);
    EXPECT_EQ(colorAt(400, 900), 0x0000FF);
    EXPECT_THAT(visibleText(), HasSubstr("전쟁"));
}

TEST_F(WebPages, ADragScrollsWithinThePageAndFollowsNoLink) {
    open("<a href=second style='height: 1500px'>top</a>");
    touch({50, 500}, {50, 200});
    EXPECT_EQ(browser.scroll(), 300);
    touch({50, 900}, {50, 10});
    EXPECT_EQ(browser.scroll(), 500);
    EXPECT_EQ(server.asked().size(), 1);
}

TEST_F(WebPages, LinksLeadOnAndTheHistoryLeadsBack) {
    server.answer("/dir/moved", {.status = 302, .headers = {{"Location", "/other/second"}}});
    server.answer("/other/second", {"<a href=missing style='display: block; height: 100px'>Second page</a>"});
    server.answer("/other/missing", {.status = 404});
    open(
        "<a href=mailto:a@b.example>mail</a><a href=file:///etc/passwd>file</a><a href=#end>down</a>"
        "<div style='height: 1700px'></div><a id=end href=moved>on</a><div style='height: 2000px'></div>");
    tap(50);
    tap(150);
    EXPECT_THAT(Desktop::opened(), ElementsAre("mailto:a@b.example"));
    tap(250);
    EXPECT_EQ(browser.scroll(), 2000);
    tap(50);
    EXPECT_THAT(visibleText(), HasSubstr("Second page"));
    tap(50);
    EXPECT_THAT(visibleText(), HasSubstr("404"));

    for (const double scroll : {0, 2000, 0, 0}) {
        browser.historyBack();
        server.settle();
        EXPECT_EQ(browser.scroll(), scroll);
    }
    EXPECT_EQ(browser.location(), server.url() + "dir/first");
}

TEST_F(WebPages, AnAnswerThatComesTooLateIsDropped) {
    browser.loadUrl(server.url() + "late");
    browser.clear();
    server.settle();
    EXPECT_EQ(browser.location(), "");
    EXPECT_EQ(colorAt(10, 10), 0);
}

}  // namespace
}  // namespace gorvane
