/*
 * Sends hostile and honest pages through withinBudget, PageStyles and a Browser on the stage, and
 * checks what is cut, what is kept byte for byte and what is drawn. The HOSTILE table feeds three
 * tests: entries whose markup is costly must be cut by withinBudget, while those marked `styled`
 * must pass it uncut and lose their style in PageStyles. The WebPages tests then run the whole
 * path: a scripted answer, loadUrl, settle, and after that a look at the text, scroll or pixels.
 * The sizes in their pages are chosen to fit the 720 by 1000 browser.
 */
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "platform/services/Desktop.h"
#include "platform/webview/Browser.h"
#include "platform/webview/HtmlBudget.h"
#include "platform/webview/StyleBudget.h"
#include "shell/ScriptedServer.h"
#include "shell/ShellTest.h"

namespace gorvane {
namespace {

// Looked for as a substring both of written markup and of drawn text, so it has to match the
// notice of the code under test word for word.
constexpr std::string_view TOO_LARGE = "This page is too large to show in full.";

std::string repeated(std::string_view text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

/// The deepest nesting of a page written by `withinBudget` that has no empty elements.
int depthOf(std::string_view html) {
    // Counts tags rather than parsing: "<html><body><p></p><p></p>" goes 1, 2, 3, 2, 3 and gives
    // 3. Doctypes and comments start with "<!" and count neither way. An element without an end
    // tag, such as br, would raise the count for the rest of the page.
    int depth = 0, deepest = 0;
    for (std::size_t at = html.find('<'); at != std::string_view::npos; at = html.find('<', at + 1)) {
        if (html.substr(at, 2) == "</")
            --depth;
        else if (html.substr(at, 2) != "<!")
            deepest = std::max(deepest, ++depth);
    }
    return deepest;
}

/// A style sheet whose one selector litehtml matches against `depth` nested divs in every way that it can.
std::string costlyStyle(int depth) {
    // The page has no p, so no choice of divs ever satisfies the selector and the next one has to
    // be tried. With a depth of 30, the innermost div takes the last place and the other eight are
    // chosen among its 29 ancestors, which is 4,292,145 ways for that one element.
    return cat("<style>p", repeated(" div", 9), " { color: red }</style>", repeated("<div>", depth), "costly",
               repeated("</div>", depth));
}

/// Pages as a hostile server might send them.
const struct Hostile {
    // Names the entry in the trace of a failed check.
    const char* what;
    std::string html;
    /// Whose style, not its markup, is too costly.
    bool styled = false;
} HOSTILE[] = {
    {"deep", repeated("<div>", 20000) + "deep" + repeated("</div>", 20000)},
    {"unclosed", repeated("<b><i>", 100000) + "unclosed"},
    {"table", cat("<table>", repeated("<tr><td>row<td>of<td>cells</tr>", 3000), "</table>")},
    {"reopened",
     [] {
         // An HTML parser reopens a b left unclosed in the next paragraph, but no more than three
         // that are alike. The differing ids make them all count, so the nth paragraph holds n of
         // them: about two million elements from 2000 short lines.
         std::string html;
         for (int i = 0; i < 2000; ++i) html += cat("<p><b id=", i, "></p>");
         return html;
     }()},
    {"attributes", cat("<div", repeated(" a=1", 20000), ">attributes</div>")},
    {"words", cat("<p>", repeated("word ", 100000))},
    {"long", repeated("<div>long</div>", 100000)},
    {"styled", repeated("<b style=\"font: italic 30px serif\">w</b>", 300)},
    {"descendants", costlyStyle(30), true},
    {"siblings", cat("<style>p ~ div ~ div ~ div ~ div ~ div {}</style>", repeated("<div></div>", 60)), true},
    {"declarations", cat("<style>div {", repeated(" color: red;", 1000), "}</style>", repeated("<div></div>", 500)),
     true},
    {"copies", cat("<style>", repeated("a, ", 3000), "a {", repeated(" color: red;", 3000), "}</style>"), true},
    {"media", cat("<style>", repeated("@media screen { ", 3000), "p { color: red }</style>"), true},
    {"strays", cat("<style>", repeated("}", 30000), "{ color: red }</style>"), true},
};

TEST(HtmlBudget, AHostilePageIsCutToTheBudget) {
    for (const auto& [what, html, styled] : HOSTILE) {
        // These pass withinBudget whole, and are judged in the PageStyles test below.
        if (styled) continue;
        SCOPED_TRACE(what);
        const BoundedHtml bounded = withinBudget(html);
        EXPECT_TRUE(bounded.cut);
        EXPECT_THAT(bounded.html, HasSubstr(TOO_LARGE));
        // Bounds what is written, end tags included. The "deep" entry alone comes in at 220,004
        // bytes.
        EXPECT_LE(bounded.html.size(), 40'000);
        EXPECT_LE(depthOf(bounded.html), HtmlBudget{}.depth);
    }
    // litehtml makes a column for each that a cell spans.
    EXPECT_THAT(withinBudget("<table><tr><td colspan=10000000>wide</table>").html, HasSubstr("<td colspan=\"1000\">"));
    // Index 2 is the "table" entry, so an entry put in before it would break this check. A row has
    // four elements, and if nothing else counted, 100 parts would hold over twenty rows; the two
    // bounds demand that its texts cost something too.
    const std::string few = withinBudget(HOSTILE[2].html, {.parts = 100}).html;
    EXPECT_THAT(few, HasSubstr(repeated("<tr><td>row</td><td>of</td><td>cells</td></tr>", 10)));
    EXPECT_THAT(few, Not(HasSubstr(repeated("<tr><td>row</td><td>of</td><td>cells</td></tr>", 20))));
    // A page ends before its first element past those of a style of their own.
    const std::string styled =
        withinBudget(cat(repeated("<i style=\"color:red\">s</i> ", 12), "<p>after"), {.styled = 10}).html;
    // Ten styled elements fit and the eleventh ends the page. The paragraph after them goes as
    // well, though it has no style itself, because the page is cut at that point rather than
    // thinned out.
    EXPECT_THAT(styled, HasSubstr(repeated("<i style=\"color:red\">s</i> ", 10)));
    EXPECT_THAT(styled, Not(HasSubstr(repeated("<i style=\"color:red\">s</i> ", 11))));
    EXPECT_THAT(styled, Not(HasSubstr("after")));
    // Its text keeps few marks on a letter.
    const BoundedHtml marked = withinBudget(cat("<p>e", repeated("\u0301", 40)));
    // Dropping marks counts as a cut even though no element is lost: 16 of the 40 stay on the
    // letter.
    EXPECT_TRUE(marked.cut);
    EXPECT_THAT(marked.html, HasSubstr(cat("<p>e", repeated("\u0301", 16), "</p>")));
}

TEST(HtmlBudget, AnHonestPageIsWrittenAsItIsRead) {
    // Each pair holds a page and the body expected for it once the parser has closed and completed
    // its elements. A newline right after a pre tag is dropped in reading, so one that belongs to
    // the text must be written after an extra one. The text of a style is written raw, since
    // entities are not decoded there.
    const struct {
        std::string html, written;
    } cases[] = {
        {"<p>a &amp; b<br>c&lt;d", "<p>a &amp; b<br>c&lt;d</p>"},
        {"<pre>\n\nkept</pre><textarea>\nx</textarea>", "<pre>\n\nkept</pre><textarea>x</textarea>"},
        {"<p>x</p><style>a > b { content: '&amp;' }</style>", "<p>x</p><style>a > b { content: '&amp;' }</style>"},
        {"<table><tr><td>1<td>2</table>", "<table><tbody><tr><td>1</td><td>2</td></tr></tbody></table>"},
        {"<img src='a\"b' alt><a href=x title=\"&lt;\">y</a>",
         "<img src=\"a&quot;b\" alt=\"\"><a href=\"x\" title=\"&lt;\">y</a>"},
        {"<b>1<p>2</b>3</p>", "<b>1</b><p><b>2</b>3</p>"},
        {"<p style='color:red'>x<b style=''>y</b></p>", "<p style=\"color:red\">x<b style=\"\">y</b></p>"},
        {"<ul><li>one<li>two</ul><!-- note --><x-card Data-k=v>own</x-card>",
         "<ul><li>one</li><li>two</li></ul><!-- note --><x-card data-k=\"v\">own</x-card>"},
        {"<svg viewBox='0 0 1 1'><path d='M0 0'/></svg>", "<svg viewBox=\"0 0 1 1\"><path d=\"M0 0\"/></svg>"},
    };
    for (const auto& [html, written] : cases) {
        SCOPED_TRACE(html);
        const BoundedHtml bounded = withinBudget(html);
        EXPECT_FALSE(bounded.cut);
        // The parser supplies html, head and body where the source has none, so they surround each
        // expected text.
        EXPECT_EQ(bounded.html, cat("<html><head></head><body>", written, "</body></html>"));
        // Reading the output and writing it again must change nothing, which shows that it parses
        // back to the same tree.
        EXPECT_EQ(withinBudget(bounded.html).html, bounded.html);
    }
    // The byte \xFF is not valid UTF-8 and has to come out as U+FFFD, with the Korean text on both
    // sides intact.
    const std::string page =
        "<!DOCTYPE html><html lang=en><head><title>a<b</title></head><body>신들의 \xFF전쟁</body></html>";
    EXPECT_EQ(
        withinBudget(page).html,
        "<!DOCTYPE html><html lang=\"en\"><head><title>a&lt;b</title></head><body>신들의 \uFFFD전쟁</body></html>");
}

TEST(PageStyles, AHostileStyleIsLeftOutToTheBudget) {
    for (const auto& [what, html, styled] : HOSTILE) {
        if (!styled) continue;
        SCOPED_TRACE(what);
        const BoundedHtml bounded = withinBudget(html);
        // The markup itself is within the budget, so the notice found below can only come from the
        // judging of the style.
        EXPECT_FALSE(bounded.cut);
        // With no linked sheets given, only the style elements of the page are judged.
        const PageStyles::Styled kept = PageStyles(bounded).with({});
        EXPECT_THAT(kept.html, HasSubstr(TOO_LARGE));
        EXPECT_LE(kept.checks, StyleBudget{}.checks);
        // Only the style is left out.
        const std::size_t body = bounded.html.find("<body>") + 6;
        // The notice goes in right after the body tag, and the rest of the body must follow
        // unchanged. The offset above adds 6 for the length of that tag.
        EXPECT_EQ(kept.html.substr(body), cat(cutNotice(), bounded.html.substr(body)));
    }
    // Of a list, only the costly selector goes; the sheets together are cut after a last whole rule.
    const std::string costly = cat("p", repeated(" div", 9));
    // The page supplies the 30 nested divs that make the selector in a.css costly; against a
    // shallow page it would have nothing to match in so many ways.
    const PageStyles::Styled kept = PageStyles(withinBudget(costlyStyle(30)))
                                        .with({{"a.css", cat(costly, ", b { color: red }")},
                                               {"b.css", cat(repeated("b { color: blue } ", 4000), "q { x: y }")}});
    const std::string_view a = kept.sheets.at("a.css"), b = kept.sheets.at("b.css");
    // The selector goes but its comma stays, so the rule still applies to b.
    EXPECT_EQ(a.find(costly), std::string_view::npos);
    EXPECT_TRUE(a.ends_with(", b { color: red }"));
    EXPECT_TRUE(b.ends_with("b { color: blue }"));
    // The repeated rules take 18 bytes each, 72,000 in all. Keeping over 65,000 shows that the
    // sheet loses its end rather than being dropped, and the sum below shows that both sheets draw
    // on one limit.
    EXPECT_GT(b.size(), 65000);
    EXPECT_LE(a.size() + b.size(), StyleBudget{}.bytes);

    // Past what judging may cost, the selectors of the most steps go, and a cheap one after them stays.
    const std::string long_steps = cat(repeated("q ", 29), "q { x: y } ");
    const std::string page =
        cat("<style>", repeated(long_steps, 60), "div.end { color: red }</style>", repeated("<div></div>", 500));
    const std::string judged = PageStyles(withinBudget(page)).with({}).html;
    EXPECT_THAT(judged, HasSubstr("div.end { color: red }"));
    EXPECT_THAT(judged, HasSubstr(TOO_LARGE));
}

TEST(PageStyles, AnHonestStyleIsKeptAsLitehtmlReadsIt) {
    // Text that a careless splitter would misread: a comma inside an attribute value, a closing
    // brace inside a string, a stray closing brace between rules, and an empty sheet.
    const std::string sheets[] = {
        "body { margin: 0 } h1, h2 > a:hover, ul li + li ~ li { color: #f2c14e }",
        "@media (max-width: 600px) { div.card[data-x=\"a, b\"] img { float: left } } @import url(x.css) screen;",
        "p{a:b}} stray { c: d } #top .frieze:first-child::after { content: '}' }",
        "",
    };
    for (const std::string& sheet : sheets) {
        SCOPED_TRACE(sheet);
        // The same text is tried as the page's own style and as a linked sheet, since both must
        // come back unchanged.
        const BoundedHtml bounded = withinBudget(cat("<style>", sheet, "</style><div class=card><p>honest"));
        const PageStyles styles(bounded);
        const PageStyles::Styled kept = styles.with({{"x.css", sheet}});
        EXPECT_EQ(kept.html, bounded.html);
        EXPECT_EQ(kept.sheets.at("x.css"), sheet);
    }
    // litehtml drops comments, and joins what is around them.
    EXPECT_EQ(PageStyles(withinBudget("<p>x")).with({{"x.css", "a/**/b /* c {} */ { x: y } /*"}}).sheets.at("x.css"),
              "ab  { x: y } ");
}

class WebPages : public ShellTest {
protected:
    // Answers at /dir/first, so relative addresses in the body resolve under /dir/. The style
    // makes each link a block 100 pixels high with no margin around the page, which is what lets
    // the tests tap links by their height alone. Calling it again replaces the answer and loads
    // the same address anew.
    void open(const std::string& body) {
        server.answer("/dir/first",
                      {cat("<style>body { margin: 0 } a { display: block; height: 100px }</style>", body)});
        browser.loadUrl(server.url() + "dir/first");
        server.settle();
    }

    // Settles at the end, so a page that the touch leads to has been answered and shown when this
    // returns.
    static void touch(Point from, Point to) {
        Stage::press(from);
        Stage::move(to);
        Stage::release(to);
        ScriptedServer::settle();
    }

    static void tap(double y) { touch({50, y}, {50, y}); }

    // Joins the texts of the collected items with nothing between them, so a phrase can be found
    // even where it was drawn in several pieces.
    std::string visibleText() const {
        Scene scene;
        browser.collect(scene, {});
        std::string text;
        for (const SceneItem& item : scene) text += item.drawing->text();
        return text;
    }

    // Renders the whole stage for each call and reads one pixel from rows laid end to end. The
    // mask drops the top eight bits and leaves red, green and blue; a spot where nothing was drawn
    // gives 0.
    static std::uint32_t colorAt(int x, int y) {
        Renderer renderer(1);
        renderer.render(Stage::root());
        return renderer.pixels()[y * renderer.width() + x] & 0xFFFFFF;
    }

    ScriptedServer server;
    // Lives in the stage, which the fixture refers to but does not own. Its height of 1000 sets
    // how far pages can scroll: a page of 1500 stops at 500.
    Browser& browser = Stage::root().add<Browser>(720, 1000);
};

TEST_F(WebPages, ShowPicturesAndStyleSheetsFromRelativeAddresses) {
    BitmapData red(10, 10);
    red.draw(Box(10, 10, {.fill = Color::rgb(0xFF0000)}));
    server.answer("/red.png", {red.encode(ImageFormat::png)});
    // Imports itself, so loading must end even where sheets form a circle.
    server.answer("/dir/look.css", {"@import 'look.css'; body { background: #0000ff }"});
    // The square picture is scaled to 200 by 200, which puts the point (190, 190) inside it. The
    // picture without an answer and the invalid byte must not keep the rest from showing.
    open("<link rel=stylesheet href=look.css><img src=../red.png width=200><img src=gone.png><p>신들의 \xFF <b>전쟁");

    EXPECT_EQ(colorAt(190, 190), 0xFF0000);
    EXPECT_EQ(colorAt(400, 900), 0x0000FF);
    EXPECT_THAT(visibleText(), HasSubstr("전쟁"));
}

TEST_F(WebPages, ADragScrollsWithinThePageAndFollowsNoLink) {
    open("<a href=second style='height: 1500px'>top</a>");
    touch({50, 500}, {50, 200});
    EXPECT_EQ(browser.scroll(), 300);
    // A drag of 890 on top of 300 would reach 1190, but the scroll stops at 1500 - 1000 = 500.
    touch({50, 900}, {50, 10});
    EXPECT_EQ(browser.scroll(), 500);
    // Both drags began on the link, yet the page itself is the one thing asked for.
    EXPECT_EQ(server.asked().size(), 1);
}

TEST_F(WebPages, LinksLeadOnAndTheHistoryLeadsBack) {
    // The redirect leads into another folder. The link "missing" on the second page must then
    // resolve to /other/missing, against the final address and not the one first asked for.
    server.answer("/dir/moved", {.status = 302, .headers = {{"Location", "/other/second"}}});
    server.answer("/other/second", {"<a href=missing style='display: block; height: 100px'>Second page</a>"});
    server.answer("/other/missing", {.status = 404});
    // The three links fill the heights 0 to 300, and the spacer of 1700 puts the anchor at 2000.
    // The last div leaves enough page below it for the anchor to reach the top of the view.
    open(
        "<a href=mailto:a@b.example>mail</a><a href=file:///etc/passwd>file</a><a href=#end>down</a>"
        "<div style='height: 1700px'></div><a id=end href=moved>on</a><div style='height: 2000px'></div>");
    tap(50);
    // Falls on the file link, which must open nothing: the list below holds the mail address
    // alone.
    tap(150);
    EXPECT_THAT(Desktop::opened(), ElementsAre("mailto:a@b.example"));
    tap(250);
    EXPECT_EQ(browser.scroll(), 2000);
    // After the jump the link "on" is at the top of the view, so the same height as the first tap
    // now hits it.
    tap(50);
    EXPECT_THAT(visibleText(), HasSubstr("Second page"));
    tap(50);
    EXPECT_THAT(visibleText(), HasSubstr("404"));

    // Going back from the 404 page gives the second page at 0, then the first page at its anchor,
    // then the first page as it was before the jump. A jump within a page is therefore an entry of
    // its own. The fourth step finds nothing further back and changes nothing.
    for (const double scroll : {0, 2000, 0, 0}) {
        browser.historyBack();
        server.settle();
        EXPECT_EQ(browser.scroll(), scroll);
    }
    EXPECT_EQ(browser.location(), server.url() + "dir/first");
}

TEST_F(WebPages, AHostilePageIsShownCutWithANotice) {
    for (const auto& [what, html, styled] : HOSTILE) {
        SCOPED_TRACE(what);
        open(html);
        EXPECT_THAT(visibleText(), HasSubstr(TOO_LARGE));
        // A cut page must also take a touch, not just be drawn.
        tap(10);
    }
    // 500 plain b elements pass, while the "styled" entry is cut with 300, since there each has a
    // style of its own.
    open(cat("<p>", repeated("<b>welcome</b> ", 500), "</p>"));
    EXPECT_THAT(visibleText(), Not(HasSubstr(TOO_LARGE)));
}

TEST_F(WebPages, ALinkedStyleSheetIsBoundedLikeThePagesOwn) {
    // The costly selector shares its rule with `a`. Were the whole rule or the whole sheet dropped
    // instead, less than the notice promises would be left; the green background shows that the
    // first rule survived.
    server.answer("/dir/costly.css", {cat("a { display: block; height: 100px; background: #00ff00 } p",
                                          repeated(" div", 9), ", a { color: red }")});
    std::string links;
    for (int i = 0; i < 20; ++i) links += cat("<link rel=stylesheet href=sheet", i, ".css>");
    // costly.css is linked ahead of the 20 others so that it falls within the number of sheets a
    // page may link.
    open(cat("<link rel=stylesheet href=costly.css>", links, repeated("<div>", 28), "<a>kept</a>",
             repeated("</div>", 28)));
    EXPECT_THAT(visibleText(), HasSubstr(TOO_LARGE));
    EXPECT_EQ(colorAt(600, 80), 0x00FF00);
    // The page itself, and no more sheets than a page may link.
    EXPECT_EQ(server.asked().size(), 1 + StyleBudget{}.sheets);
}

TEST_F(WebPages, APageKeepsABoundedNumberOfPictures) {
    std::string pictures;
    for (int i = 0; i < 100; ++i) pictures += cat("<img src=p", i, ".png>");
    open(pictures);
    // One request for the page and 64 for its 100 pictures.
    EXPECT_EQ(server.asked().size(), 1 + 64);

    // Each as large as a picture may be: the fifth would take the page past what its pictures may hold.
    BitmapData red(2048, 2048);
    red.draw(Box(2048, 2048, {.fill = Color::rgb(0xFF0000)}));
    const std::string png = red.encode(ImageFormat::png);
    pictures.clear();
    for (int i = 0; i < 5; ++i) {
        server.answer(cat("/dir/big", i, ".png"), {png});
        pictures += cat("<img src=big", i, ".png width=100 height=100>");
    }
    open(pictures);
    // The pictures stand side by side, 100 pixels wide: the fourth covers 300 to 400, and the
    // fifth would cover 400 to 500.
    EXPECT_EQ(colorAt(350, 50), 0xFF0000);
    EXPECT_NE(colorAt(450, 50), 0xFF0000);
}

TEST_F(WebPages, OnlyTheListMarkersInViewAreDrawn) {
    open(cat("<ol>", repeated("<li>item", 200), "</ol>"));
    EXPECT_THAT(visibleText(), HasSubstr("1. 2. 3."));
    // 200 lines of text are far taller than the view, so the last marker lies below it.
    EXPECT_THAT(visibleText(), Not(HasSubstr("200.")));
}

TEST_F(WebPages, AnAnswerThatComesTooLateIsDropped) {
    browser.loadUrl(server.url() + "late");
    // Clears while the answer is still on its way. When settle delivers it, it must neither set
    // the location nor draw anything.
    browser.clear();
    server.settle();
    EXPECT_EQ(browser.location(), "");
    EXPECT_EQ(colorAt(10, 10), 0);
}

}  // namespace
}  // namespace gorvane
