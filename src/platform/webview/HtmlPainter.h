#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/LruCache.h"
#include "platform/render/Canvas.h"
#include "platform/render/Drawing.h"
#include "platform/webview/WebFont.h"

namespace gorvane {

/// The half of litehtml's host that measures and paints.
class HtmlPainter : public litehtml::document_container {
protected:
    /// Paints the part of a document that lies in the area.
    void paint(litehtml::document& document, Canvas& canvas, const Rect& area);
    /// The words in that part.
    std::string read(litehtml::document& document, const Rect& area);

    /// Null until it has loaded.
    virtual DrawingPtr pictureAt(const char* src, const char* base_url) const = 0;

private:
    using Handle = litehtml::uint_ptr;

    /// Each face costs some milliseconds to make and to draw its first words with; pages use a handful.
    static constexpr std::size_t MOST_FONTS = 16;
    static constexpr std::size_t TILE_BYTES = 32 << 20;

    Handle create_font(const char* families, int size, int weight, litehtml::font_style style, unsigned decoration,
                       litehtml::font_metrics* metrics) override;
    void delete_font(Handle) override {}
    int text_width(const char* text, Handle font) override;
    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return 26; }
    const char* get_default_font_name() const override { return "NanumGothic"; }
    void transform_text(std::string& text, litehtml::text_transform transform) override;
    void get_image_size(const char* src, const char* base_url, litehtml::size& size) override;

    void draw_text(Handle, const char* text, Handle font, litehtml::web_color color,
                   const litehtml::position& at) override;
    void draw_list_marker(Handle, const litehtml::list_marker& marker) override;
    void draw_background(Handle, const litehtml::background_paint& background) override;
    void draw_borders(Handle, const litehtml::borders& borders, const litehtml::position& box, bool) override;
    void set_clip(const litehtml::position& box, const litehtml::border_radiuses&, bool, bool) override;
    void del_clip() override;

    void walk(litehtml::document& document, const Rect& area);
    void drawPicture(const Drawing& picture, const litehtml::background_paint& background) const;

    /// The face that stands in for one asked for once the page has made as many as it may.
    Handle closestFont(int size, int weight, bool italic, unsigned decoration) const;

    struct MadeFont {
        WebFont font;
        int size, weight;
        bool italic;
        unsigned decoration;
    };
    std::deque<MadeFont> fonts_;
    /// The repeated pictures rasterised, by their drawings.
    mutable LruCache<std::uint64_t, std::shared_ptr<Canvas>> tiles_{TILE_BYTES};
    /// Null while the words are only being read.
    Canvas* canvas_ = nullptr;
    /// What the current walk paints or reads.
    Rect area_;
    std::string words_;
};

}  // namespace gorvane
