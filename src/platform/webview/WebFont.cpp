/*
 * Turns a style sheet's font request into a Pango layout that is kept for measuring and drawing.
 * The constructor lays out a sample letter to read the line's height and baseline, on which the
 * later drawing rests. Measuring and drawing share that one layout, so it holds whichever text was
 * laid out last.
 */
#include "platform/webview/WebFont.h"

#include <algorithm>
#include <string>

#include "platform/base/Strings.h"
#include "platform/text/Fonts.h"

namespace gorvane {

WebFont::WebFont(std::string_view families, int size, int weight, bool italic, unsigned decoration)
    : layout_(pango_layout_new(textContext()), &g_object_unref), decoration_(decoration) {
    constexpr int LARGEST_SIZE = 1000;
    size = std::clamp(size, 1, LARGEST_SIZE);
    // Quotes go, since Pango takes bare names: "Open Sans", serif becomes Open
    // Sans,serif,NanumGothic, with the fallback last.
    std::string names = cat(replaceAll(families, ", ", ","), ",NanumGothic");
    std::erase_if(names, [](char c) { return c == '"' || c == '\''; });

    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, names.c_str());
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_font_description_set_weight(font, static_cast<PangoWeight>(std::clamp(weight, 100, 900)));
    pango_font_description_set_style(font, italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout_.get(), font);
    pango_font_description_free(font);

    pango_layout_set_text(layout_.get(), "x", -1);
    pango_layout_get_pixel_size(layout_.get(), nullptr, &metrics_.height);
    metrics_.ascent = PANGO_PIXELS(pango_layout_get_baseline(layout_.get()));
    metrics_.descent = metrics_.height - metrics_.ascent;
    metrics_.x_height = size / 2;
    metrics_.draw_spaces = true;
}

int WebFont::widthOf(const char* text) const {
    if (const auto known = widths_.find(std::string_view(text)); known != widths_.end()) return known->second;
    const int width = layOut(text);
    widths_.emplace(text, width);
    return width;
}

int WebFont::layOut(const char* text) const {
    int width = 0;
    pango_layout_set_text(layout_.get(), validUtf8(text).c_str(), -1);
    pango_layout_get_size(layout_.get(), &width, nullptr);
    // Pango counts in 1024ths of a pixel, and this rounds to the nearest: 1535 gives 1 and 1536
    // gives 2.
    return PANGO_PIXELS(width);
}

void WebFont::draw(cairo_t* cr, const char* text, int x, int y) const {
    // Laid out even when the width is cached, because the layout may hold another text by now.
    const int width = layOut(text);
    const int baseline = y + metrics_.ascent;
    cairo_move_to(cr, x, baseline);
    pango_cairo_show_layout_line(cr, pango_layout_get_line_readonly(layout_.get(), 0));
    // Drops the current point that the text leaves, so that the fill below covers just the
    // decoration rectangles.
    cairo_new_path(cr);

    const double thickness = std::max(1.0, metrics_.height / 18.0);
    const auto rule = [&](unsigned kind, double top) {
        if ((decoration_ & kind) != 0) cairo_rectangle(cr, x, top, width, thickness);
    };
    rule(litehtml::font_decoration_underline, baseline + 2 * thickness);
    rule(litehtml::font_decoration_linethrough, baseline - 0.6 * metrics_.x_height);
    rule(litehtml::font_decoration_overline, y);
    cairo_fill(cr);
}

}  // namespace gorvane
