/*
 * Gives litehtml its font measurements and turns its draw callbacks into cairo drawing or into
 * plain text. Both `paint` and `read` go through `walk`, which has the document call back the draw
 * methods; `canvas_` tells these which of the two is under way, and is null while words are read.
 * `area_` must be set before the document draws, as the callbacks test against it. Fonts are known
 * to litehtml by handles that count from 1 in `fonts_`, so entries must keep their places for as
 * long as a document may use them. Repeated background pictures are kept as bitmaps in `tiles_`.
 */
#include "platform/webview/HtmlPainter.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <tuple>
#include <utility>

#include "platform/base/Numbers.h"
#include "platform/render/Canvas.h"
#include "platform/render/Path.h"

namespace gorvane {
namespace {

Rect rectOf(const litehtml::position& box) {
    return {1.0 * box.x, 1.0 * box.y, 1.0 * box.width, 1.0 * box.height};
}

// litehtml's channels run from 0 to 255 and cairo's from 0 to 1, so 51 becomes 0.2.
void setColor(const Canvas& canvas, litehtml::web_color color) {
    cairo_set_source_rgba(canvas.cr, color.red / 255.0, color.green / 255.0, color.blue / 255.0, color.alpha / 255.0);
}

/// Adds to the current path a box with rounded corners, each of which is `inset` tighter than the radii say.
void addBox(const Canvas& canvas, const Rect& box, const litehtml::border_radiuses& radii, double inset = 0) {
    if (box.empty()) return;
    constexpr double QUARTER_TURN = 1.5707963267948966;
    const auto corner = [&](int quarter, int wanted, double x, double y) {
        // No radius passes half the shorter side, or arcs would overlap: a wanted 10 with an inset
        // of 4 gives 6, but only 4 in a box 8 high.
        const double radius = std::clamp(wanted - inset, 0.0, std::min(box.w, box.h) / 2);
        cairo_arc(canvas.cr, x + (x == box.x ? radius : -radius), y + (y == box.y ? radius : -radius), radius,
                  quarter * QUARTER_TURN, (quarter + 1) * QUARTER_TURN);
    };
    // Without a new sub-path, cairo would join the first arc to wherever the path last ended. The
    // arcs then run clockwise from the bottom right, and cairo draws the straight sides between
    // them.
    cairo_new_sub_path(canvas.cr);
    corner(0, radii.bottom_right_x, box.right(), box.bottom());
    corner(1, radii.bottom_left_x, box.x, box.bottom());
    corner(2, radii.top_left_x, box.x, box.y);
    corner(3, radii.top_right_x, box.right(), box.y);
    cairo_close_path(canvas.cr);
}

/// The box that lies the given share of the way through the borders.
Rect within(const Rect& box, const litehtml::borders& borders, double share) {
    const double left = share * borders.left.width, top = share * borders.top.width;
    return {box.x + left, box.y + top, box.w - left - share * borders.right.width,
            box.h - top - share * borders.bottom.width};
}

// Fills a ring between nested outlines, which the even-odd rule makes of them. A double border
// adds outlines at one and two thirds: at a width of 6, the strips 0 to 2 and 4 to 6 are filled
// and the middle stays open. Styles such as dotted and dashed come out solid. The fill rule stays
// set afterwards, so callers hold a `SavedState`.
void fillBorder(const Canvas& canvas, const Rect& box, const litehtml::borders& borders, const litehtml::border& side) {
    if (side.width <= 0 || side.style <= litehtml::border_style_hidden) return;
    const auto edge = [&](double share) {
        addBox(canvas, within(box, borders, share), borders.radius, share * side.width);
    };
    edge(0);
    if (side.style == litehtml::border_style_double) {
        edge(1.0 / 3);
        edge(2.0 / 3);
    }
    edge(1);
    cairo_set_fill_rule(canvas.cr, CAIRO_FILL_RULE_EVEN_ODD);
    setColor(canvas, side.color);
    cairo_fill(canvas.cr);
}

bool lookAlike(const litehtml::border& a, const litehtml::border& b) {
    const auto look = [](const litehtml::border& side) {
        return std::tie(side.width, side.style, side.color.red, side.color.green, side.color.blue, side.color.alpha);
    };
    return look(a) == look(b);
}

// Clockwise from the top left, so that corners i and i + 1 end side i in the order top, right,
// bottom, left, which `draw_borders` relies on.
std::array<Point, 4> cornersOf(const Rect& box) {
    return {{{box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}}};
}

}  // namespace

void HtmlPainter::paint(litehtml::document& document, Canvas& canvas, const Rect& area) {
    canvas_ = &canvas;
    walk(document, area);
    // Back to null, or the next `read` would draw instead of gathering words.
    canvas_ = nullptr;
}

std::string HtmlPainter::read(litehtml::document& document, const Rect& area) {
    walk(document, area);
    // Leaves `words_` empty, so that the next reading starts afresh.
    return std::exchange(words_, "");
}

void HtmlPainter::walk(litehtml::document& document, const Rect& area) {
    const litehtml::position clip(toInt(area.x), toInt(area.y), toInt(area.w), toInt(area.h));
    area_ = area;
    document.draw(0, 0, 0, &clip);
}

HtmlPainter::Handle HtmlPainter::create_font(const char* families, int size, int weight, litehtml::font_style style,
                                             unsigned decoration, litehtml::font_metrics* metrics) {
    const bool italic = style == litehtml::fontStyleItalic;
    // Past the limit no face is made: the page gets the handle of one it has, with that face's
    // metrics, so that layout measures what will be drawn. The family asked for plays no part in
    // the choice.
    if (fonts_.size() >= MOST_FONTS) {
        const Handle closest = closestFont(size, weight, italic, decoration);
        if (metrics) *metrics = fonts_.at(closest - 1).font.metrics();
        return closest;
    }
    fonts_.push_back({WebFont(families, size, weight, italic, decoration), size, weight, italic, decoration});
    if (metrics) *metrics = fonts_.back().font.metrics();
    return fonts_.size();
}

HtmlPainter::Handle HtmlPainter::closestFont(int size, int weight, bool italic, unsigned decoration) const {
    // A slant or a decoration of its own weighs more than any size, and a pixel of size more than any weight.
    const auto distance = [&](const MadeFont& made) {
        // Worked in doubles, since sizes may lie too far apart for an int. Even then they add only
        // some 4e13, below the 1e15 for a slant. For size 20 and weight 700, a face of 20 and 400
        // is 300 away and one of 21 and 700 is 10000, so the first is taken.
        return std::abs(1.0 * made.size - size) * 1e4 + std::abs(1.0 * made.weight - weight) +
               (made.italic != italic) * 1e15 + (made.decoration != decoration) * 1e16;
    };
    const auto closest = std::ranges::min_element(fonts_, {}, distance);
    return static_cast<Handle>(closest - fonts_.begin()) + 1;
}

int HtmlPainter::text_width(const char* text, Handle font) {
    return font == 0 ? 0 : fonts_.at(font - 1).font.widthOf(text);
}

void HtmlPainter::transform_text(std::string& text, litehtml::text_transform transform) {
    for (char& c : text) {
        // Only ASCII letters change, so the bytes of longer UTF-8 characters stay intact.
        c = transform == litehtml::text_transform_lowercase ? g_ascii_tolower(c) : g_ascii_toupper(c);
        if (transform == litehtml::text_transform_capitalize) break;
    }
}

void HtmlPainter::get_image_size(const char* src, const char* base_url, litehtml::size& size) {
    const DrawingPtr picture = pictureAt(src, base_url);
    // A picture that has not loaded takes up no room in the layout.
    size.width = picture ? toInt(picture->bounds().w) : 0;
    size.height = picture ? toInt(picture->bounds().h) : 0;
}

void HtmlPainter::draw_text(Handle, const char* text, Handle font, litehtml::web_color color,
                            const litehtml::position& at) {
    // litehtml draws the markers of all list items, wherever they are.
    if (!rectOf(at).touches(area_)) return;
    if (!canvas_) {
        // Each piece is set off by one space, and pieces that begin with a space add nothing more:
        // "Hello", " ", "world" gives "Hello world".
        if (!words_.empty() && words_.back() != ' ') words_ += ' ';
        if (*text != ' ') words_ += text;
    } else if (font != 0) {
        setColor(*canvas_, color);
        fonts_.at(font - 1).font.draw(canvas_->cr, text, at.x, at.y);
    }
}

void HtmlPainter::draw_list_marker(Handle, const litehtml::list_marker& marker) {
    if (!canvas_ || !rectOf(marker.pos).touches(area_)) return;
    const Rect box = rectOf(marker.pos);
    (marker.marker_type == litehtml::list_style_type_square ? Path::rectangle(box) : Path::ellipse(box))
        .trace(*canvas_);
    setColor(*canvas_, marker.color);
    // Only the circle is an outline; discs, and the other types that are not squares, are filled
    // ellipses.
    marker.marker_type == litehtml::list_style_type_circle ? cairo_stroke(canvas_->cr) : cairo_fill(canvas_->cr);
}

void HtmlPainter::draw_background(Handle, const litehtml::background_paint& background) {
    if (!canvas_) return;
    const SavedState saved(*canvas_);
    // The root's background lies under the whole view, however short the page is.
    if (!background.is_root) {
        // The rounded border box and the clip box both apply, as each clip narrows the one before.
        addBox(*canvas_, rectOf(background.border_box), background.border_radius);
        cairo_clip(canvas_->cr);
        canvas_->clip(rectOf(background.clip_box));
    }
    setColor(*canvas_, background.color);
    cairo_paint(canvas_->cr);
    if (background.image.empty()) return;
    if (const auto picture = pictureAt(background.image.c_str(), background.baseurl.c_str())) {
        drawPicture(*picture, background);
    }
}

void HtmlPainter::drawPicture(const Drawing& picture, const litehtml::background_paint& background) const {
    const Rect place = rectOf(
        {background.position_x, background.position_y, background.image_size.width, background.image_size.height});
    // A scale of zero below would put cairo into an error state.
    if (place.empty()) return;
    const Rect& own = picture.bounds();
    const auto repeat = background.repeat;
    // Tiling fills whatever the clip allows, so repeating along one axis is held to a single row
    // or column. These clips are in page coordinates and must come before the transform.
    if (repeat == litehtml::background_repeat_repeat_x) canvas_->clip({-1e5, place.y, 2e5, place.h});
    if (repeat == litehtml::background_repeat_repeat_y) canvas_->clip({place.x, -1e5, place.w, 2e6});
    // From here on, drawing is in the picture's own units: one 20 wide shown at 40 is scaled by 2.
    canvas_->transform({place.w / own.w, 0, 0, place.h / own.h, place.x, place.y});
    if (repeat == litehtml::background_repeat_no_repeat) return picture.paint(*canvas_);

    // Rasterised once for every box that repeats it.
    const std::shared_ptr<Canvas>* kept = tiles_.find(picture.hash());
    const std::shared_ptr<Canvas> tile = kept ? *kept : std::shared_ptr<Canvas>(Canvas::rasterise(picture, {}, own));
    // Weighed at four bytes a pixel, so 100 by 50 counts as 20000. The local `tile` keeps the
    // bitmap alive whatever the cache drops.
    if (!kept) tiles_.put(picture.hash(), tile, 4 * static_cast<std::size_t>(tile->width) * tile->height);
    cairo_set_source_surface(canvas_->cr, tile->surface, 0, 0);
    // The extend mode belongs to the source pattern, so it has to be set after the surface becomes
    // the source.
    cairo_pattern_set_extend(cairo_get_source(canvas_->cr), CAIRO_EXTEND_REPEAT);
    cairo_paint(canvas_->cr);
}

void HtmlPainter::draw_borders(Handle, const litehtml::borders& borders, const litehtml::position& box, bool) {
    if (!canvas_) return;
    const std::array sides{borders.top, borders.right, borders.bottom, borders.left};
    const Rect outer = rectOf(box);
    if (std::ranges::all_of(sides, [&](const auto& side) { return lookAlike(side, borders.top); })) {
        const SavedState saved(*canvas_);
        return fillBorder(*canvas_, outer, borders, borders.top);
    }

    // Otherwise each side is the whole ring, cut off where it meets its neighbours. The cuts reach in past the corners'
    // curves, and out past the box, whose edge they would otherwise shave.
    const double across = std::max(1, borders.left.width + borders.right.width);
    const double down = std::max(1, borders.top.width + borders.bottom.width);
    const auto outside = cornersOf(within(outer, borders, -4));
    // The share at which the shorter way closes up, so the cuts meet midway: a box of 100 by 60
    // with borders of 2 gives min(25, 15) = 15, an inset of 30 from each side.
    const auto inside = cornersOf(within(outer, borders, std::min(outer.w / across, outer.h / down)));
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const SavedState saved(*canvas_);
        const std::size_t next = (i + 1) % sides.size();
        for (const Point& p : {outside[i], outside[next], inside[next], inside[i]}) {
            cairo_line_to(canvas_->cr, p.x, p.y);
        }
        cairo_clip(canvas_->cr);
        fillBorder(*canvas_, outer, borders, sides[i]);
    }
}

void HtmlPainter::set_clip(const litehtml::position& box, const litehtml::border_radiuses& radii, bool, bool) {
    if (!canvas_) return;
    // Saved here and restored in `del_clip`, so the two must come in pairs on the same canvas. An
    // empty box adds no path, and clipping to that hides everything until then.
    cairo_save(canvas_->cr);
    addBox(*canvas_, rectOf(box), radii);
    cairo_clip(canvas_->cr);
}

void HtmlPainter::del_clip() {
    if (canvas_) cairo_restore(canvas_->cr);
}

}  // namespace gorvane
