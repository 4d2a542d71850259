#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <litehtml/litehtml.h>
#include <pango/pangocairo.h>

namespace gorvane {

/// One face at one size, as a style sheet asks for it.
class WebFont {
public:
    WebFont(std::string_view families, int size, int weight, bool italic, unsigned decoration);

    const litehtml::font_metrics& metrics() const { return metrics_; }
    int widthOf(const char* text) const;

    /// In the current paint, with the top left corner of the line at (x, y).
    void draw(cairo_t* cr, const char* text, int x, int y) const;

private:
    /// Lays the text out, and gives its width.
    int layOut(const char* text) const;

    std::unique_ptr<PangoLayout, decltype(&g_object_unref)> layout_;
    /// By text: a page measures the same words again and again, and its list markers at every paint.
    mutable std::map<std::string, int, std::less<>> widths_;
    litehtml::font_metrics metrics_;
    unsigned decoration_;
};

}  // namespace gorvane
