#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gorvane {

/// How much of a page reaches layout. litehtml looks an inherited style up through every ancestor, and collects the
/// boxes of an inline element from all that it holds, so its time, its stack and its memory grow with the square of the
/// nesting; gumbo's grow the same way before that. A page is cut to these, which keep laying out and painting any page
/// within a frame or two.
struct HtmlBudget {
    std::size_t bytes = 64 * 1024;
    /// Elements within elements, the page's `html` and `body` included.
    int depth = 32;
    /// Elements, words and spaces: litehtml lays each out as a box of its own.
    int parts = 2000;
    /// Elements with a style attribute of their own: litehtml reads each such style apart, and looks up or makes the
    /// face that it asks for. The page ends before the element past these.
    int styled = 200;
};

struct BoundedHtml {
    std::string html;
    /// Whether anything was left out; the page then begins with a notice that says so.
    bool cut = false;
};

/// The page's start that fits the budget, written anew with every element closed. What lies deeper than the budget's
/// depth is left out with all it holds, and what comes after its parts have been spent. Bytes that are not UTF-8 become
/// U+FFFD, and the text keeps few marks and nested directions, as `withFewMarks` leaves them.
BoundedHtml withinBudget(std::string_view html, const HtmlBudget& budget = {});

/// The notice that begins the body of a page that is not shown in full.
std::string_view cutNotice();

}  // namespace gorvane
