#pragma once

namespace gorvane {

/// How a page looks where it says nothing itself. Sizes suit a phone's screen that is 720 pixels wide.
constexpr const char* DEFAULT_STYLE = R"css(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, pre, hr, blockquote, center, form, fieldset, address,
article, aside, details, summary, figure, figcaption, footer, header, main, nav, section { display: block; }
head, script, style, title, meta, link, base, template, input, select, textarea, [hidden] { display: none; }

html { color: #000; }
body { margin: 16px; line-height: 1.4; }
p, ul, ol, dl, pre, blockquote, figure { margin: 1em 0; }
blockquote, dd { margin-left: 2em; }
center { text-align: center; }
br { display: block; }
hr { margin: 0.5em 0; border-top: 2px solid #999; }
img { display: inline-block; max-width: 100%; }

h1, h2, h3, h4, h5, h6 { margin: 0.8em 0 0.4em; font-weight: bold; }
h1 { font-size: 1.8em; }
h2 { font-size: 1.45em; }
h3 { font-size: 1.2em; }
b, strong, th { font-weight: bold; }
i, em, cite, address { font-style: italic; }
u, ins { text-decoration: underline; }
s, del, strike { text-decoration: line-through; }
small, sub, sup { font-size: 0.8em; }
sub { vertical-align: sub; }
sup { vertical-align: super; }
pre, code, tt, kbd { font-family: monospace; }
pre { white-space: pre; }
a[href] { color: #1f6f8b; text-decoration: underline; }

ul, ol { padding-left: 1.8em; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
li { display: list-item; }
li ul, li ol { margin: 0; }

table { display: table; border-collapse: separate; border-spacing: 2px; }
caption { display: table-caption; text-align: center; }
thead { display: table-header-group; }
tbody { display: table-row-group; }
tfoot { display: table-footer-group; }
tr { display: table-row; }
td, th { display: table-cell; padding: 4px; vertical-align: middle; }
th { text-align: center; }
table[border] td, table[border] th { border: 1px solid #999; }
table[border="0"] td, table[border="0"] th { border: none; }
)css";

}  // namespace gorvane
