/*
 * Lays out rich text with Pango, shrinks it to its box and paints it with Cairo. `make` finds a
 * living drawing by a hash of text, style and box, or builds one. The constructor must set font,
 * attributes and text before it measures, and find the scale before it aligns the lines. Scale and
 * offset end up in `fit_`, through which painting, caret and tap positions pass between the
 * layout's coordinates and the box's.
 */
#include "platform/text/TextDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/base/Numbers.h"
#include "platform/render/Canvas.h"
#include "platform/render/Hash.h"
#include "platform/text/Fonts.h"
#include "platform/text/GlyphOutlines.h"

namespace gorvane {
namespace {

constexpr double SMALLEST_SIZE = 18;
// The least ratio of a single line's horizontal scale to its vertical one.
constexpr double NARROWEST = 0.72;
/// How many of the drawings made last are kept after nothing shows them.
constexpr std::size_t RECENTLY_MADE = 32;

// The clamp keeps the product within an int: 1e6 pixels are 1,024,000,000 units.
int toUnits(double pixels) {
    return toInt(std::clamp(pixels, -1e6, 1e6) * PANGO_SCALE);
}

Rect toPixels(const PangoRectangle& r) {
    return Matrix::scaling(1.0 / PANGO_SCALE).apply(Rect{1.0 * r.x, 1.0 * r.y, 1.0 * r.width, 1.0 * r.height});
}

// Pango counts attribute ranges in bytes, as spans do. The list takes over each attribute, and the
// caller must release the list.
PangoAttrList* attributesOf(const RichText& text) {
    PangoAttrList* list = pango_attr_list_new();
    pango_attr_list_insert(list, pango_attr_insert_hyphens_new(FALSE));
    for (const RichText::Span& span : text.spans) {
        const auto add = [&](PangoAttribute* attribute) {
            attribute->start_index = span.begin;
            attribute->end_index = std::min(span.end, text.text.size());
            pango_attr_list_insert(list, attribute);
        };
        const auto channel = [](double value) { return static_cast<guint16>(value * 65535); };
        if (const auto& c = span.color) add(pango_attr_foreground_new(channel(c->r), channel(c->g), channel(c->b)));
        if (span.size > 0) add(pango_attr_size_new_absolute(toUnits(span.size)));
        if (span.bold) add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
        if (span.underlined) add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    }
    return list;
}

// Whatever alters the layout or the look must be hashed here, or two different texts would share
// one drawing. `grow` is left out because nothing here reads it; its effect arrives through the
// box.
std::uint64_t hashOf(const RichText& text, const TextStyle& s, Point box) {
    Hash hash(text.text, s.font, s.size, int{s.bold}, s.color, s.outline_color, s.outline, static_cast<int>(s.align),
              static_cast<int>(s.valign), int{s.wrap}, s.leading, box.x, box.y);
    for (const RichText::Span& span : text.spans) {
        hash.add(std::uint64_t{span.begin}, std::uint64_t{span.end}, span.color.value_or(Color{.a = 0}), span.size,
                 int{span.bold}, int{span.underlined});
    }
    return hash.value();
}

}  // namespace

// Owns one reference to the Pango layout, so a copy would release it twice.
struct TextDrawing::Layout {
    Layout() = default;
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;
    ~Layout() { g_object_unref(pango); }

    Rect logical() const {
        PangoRectangle rect;
        pango_layout_get_extents(pango, nullptr, &rect);
        return toPixels(rect);
    }

    Rect ink() const {
        PangoRectangle rect;
        pango_layout_get_extents(pango, &rect, nullptr);
        return toPixels(rect);
    }

    PangoLayout* pango = pango_layout_new(textContext());
};

std::shared_ptr<const TextDrawing> TextDrawing::make(const RichText& text, const TextStyle& style, Point box) {
    thread_local std::unordered_map<std::uint64_t, std::weak_ptr<const TextDrawing>> in_use;
    thread_local std::size_t sweep_at = 0;
    // Sweeps out entries whose drawings are gone. The threshold grows with the survivors, so
    // sweeps stay rare: after one that leaves 100 entries, the next comes at 456.
    if (in_use.size() >= sweep_at) {
        std::erase_if(in_use, [](const auto& entry) { return entry.second.expired(); });
        sweep_at = 2 * in_use.size() + 256;
    }

    const std::uint64_t hash = hashOf(text, style, box);
    auto drawing = in_use[hash].lock();
    if (drawing) return drawing;
    in_use[hash] = drawing = std::make_shared<TextDrawing>(text, style, box, hash);
    // A text that turns between a few values, as a badge between its clock and a word, finds each again instead of
    // laying it out anew: a layout of a few letters takes a tenth of a millisecond with the caches cold.
    thread_local std::array<std::shared_ptr<const TextDrawing>, RECENTLY_MADE> recent;
    thread_local std::size_t next_recent = 0;
    // A ring: the 33rd drawing made takes the place of the first. Finding a drawing again does not
    // renew its stay.
    recent.at(next_recent++ % RECENTLY_MADE) = drawing;
    return drawing;
}

TextDrawing::TextDrawing(const RichText& text, const TextStyle& style, Point box, std::uint64_t hash)
    : layout_(std::make_unique<Layout>()),
      text_(text.text),
      style_(style),
      lined_(std::ranges::any_of(text.spans, &RichText::Span::underlined)) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, style.font.c_str());
    pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout_->pango, font);
    pango_font_description_free(font);

    PangoAttrList* attributes = attributesOf(text);
    pango_layout_set_attributes(layout_->pango, attributes);
    pango_attr_list_unref(attributes);
    pango_layout_set_text(layout_->pango, text_.data(), static_cast<int>(text_.size()));
    // With automatic direction, Pango would swap left and right for paragraphs that run against
    // the context's direction.
    pango_layout_set_auto_dir(layout_->pango, FALSE);
    pango_layout_set_spacing(layout_->pango, toUnits(style.leading));
    // The cast relies on `Align` having the same order as Pango's left, center and right.
    pango_layout_set_alignment(layout_->pango, static_cast<PangoAlignment>(style.align));

    // A style of size 36 may shrink to 0.5; one of size 18 or less keeps its height.
    const double smallest = std::min(1.0, SMALLEST_SIZE / style.size);
    // No width has been set yet, so more than one line here means that the text has line breaks of
    // its own.
    if (box.x > 0 && (style.wrap || pango_layout_get_line_count(layout_->pango) > 1)) {
        fitParagraph(box, smallest);
    } else if (box.x > 0) {
        fitLine(box, smallest);
    }

    const Rect lines = fit_.apply(layout_->logical());
    fit_.tx = (box.x - lines.w) * shareOf(style.align) - lines.x;
    fit_.ty = box.y > 0 ? std::round((box.y - lines.h) * shareOf(style.valign)) : 0;
    extent_ = fit_.apply(layout_->logical());
    // The outline reaches `outline` beyond the glyphs, and one more pixel is spare. Text without
    // ink, such as spaces, keeps the default bounds.
    if (!layout_->ink().empty()) bounds_ = fit_.apply(layout_->ink()).grown(style.outline + 1);
    hash_ = hash;
}

TextDrawing::~TextDrawing() = default;

std::vector<std::shared_ptr<const Drawing>> TextDrawing::upcoming() const {
    std::vector<std::shared_ptr<const Drawing>> kept;
    for (const auto& next : upcoming_) {
        if (auto drawing = next.lock()) kept.push_back(std::move(drawing));
    }
    return kept;
}

// Shrinks evenly first, then only in width, then cuts the end. At size 36 in a box 100 wide, a
// line of 160 gets 0.625 both ways; one of 250 gets 0.5 in height and 0.4 in width; one of 400
// stops at 0.36 in width and is ellipsized.
void TextDrawing::fitLine(Point box, double smallest) {
    const double needed = std::min(1.0, box.x / std::max(1.0, layout_->logical().w));
    fit_.d = std::max(needed, smallest);
    fit_.a = std::max(needed, fit_.d * NARROWEST);
    if (fit_.a == needed) return;
    pango_layout_set_width(layout_->pango, toUnits(box.x / fit_.a));
    pango_layout_set_ellipsize(layout_->pango, PANGO_ELLIPSIZE_END);
}

void TextDrawing::fitParagraph(Point box, double smallest) {
    constexpr double STEP = 0.05;
    constexpr double TOLERANCE = 3;
    pango_layout_set_wrap(layout_->pango, PANGO_WRAP_WORD_CHAR);
    const auto wrap_at = [&](double scale) {
        fit_ = Matrix::scaling(scale);
        // The layout is measured before scaling, so at 0.5 a box of 300 wraps lines at 600.
        pango_layout_set_width(layout_->pango, toUnits(box.x / scale));
    };
    const auto fits = [&](double scale) {
        wrap_at(scale);
        return layout_->logical().h * scale <= box.y + TOLERANCE;
    };
    if (box.y <= 0 || fits(1)) return wrap_at(1);

    // The text takes the largest of the steps down to the smallest size at which it fits. The wider the lines, the
    // fewer they are, so a smaller scale never makes it higher, and a few layouts find the step that the whole text
    // would be laid out at each step to find.
    std::vector<double> scales;
    // For a smallest scale of 0.5 this lists 0.95, 0.9 and so on down to 0.5. When the smallest is
    // 1 the list stays empty, and the text goes straight to being cut.
    for (double scale = 1; scale > smallest;) scales.push_back(scale = std::max(smallest, scale - STEP));
    const auto first_fitting = std::ranges::partition_point(scales, [&](double scale) { return !fits(scale); });
    // The search leaves the layout at whichever scale it tried last, so the chosen one must be set
    // again.
    wrap_at(first_fitting == scales.end() ? smallest : *first_fitting);
    if (first_fitting != scales.end()) return;
    // Pango heeds the height only while ellipsizing is on; the two calls belong together.
    pango_layout_set_height(layout_->pango, toUnits((box.y + TOLERANCE) / smallest));
    pango_layout_set_ellipsize(layout_->pango, PANGO_ELLIPSIZE_END);
}

void TextDrawing::paint(Canvas& canvas) const {
    const SavedState saved(canvas);
    canvas.transform(fit_);
    if (style_.outline > 0) {
        canvas.setPaint(style_.outline_color, {});
        // The stroke lies half inside the glyphs, hence the double width. The fill is painted
        // afterwards and covers the inner half.
        GlyphOutlines::stroke(canvas.cr, layout_->pango, 2 * style_.outline, lined_);
    }
    canvas.setPaint(style_.color, {});
    pango_cairo_show_layout(canvas.cr, layout_->pango);
    cairo_new_path(canvas.cr);
}

bool TextDrawing::clipped() const {
    return pango_layout_is_ellipsized(layout_->pango) != FALSE;
}

// An offset past the end gives the caret after the last character.
Rect TextDrawing::caretAt(std::size_t byte) const {
    PangoRectangle caret;
    pango_layout_get_cursor_pos(layout_->pango, static_cast<int>(std::min(byte, text_.size())), &caret, nullptr);
    return fit_.apply(toPixels(caret));
}

std::size_t TextDrawing::byteAt(Point point) const {
    const Point inside = fit_.inverted().apply(point);
    int byte = 0;
    int trailing = 0;
    pango_layout_xy_to_index(layout_->pango, toUnits(inside.x), toUnits(inside.y), &byte, &trailing);
    // `trailing` counts characters, not bytes, and is 0 on a character's leading half. A tap on
    // the far half of a three-byte letter at byte 3 gives 6.
    return g_utf8_offset_to_pointer(text_.data() + byte, trailing) - text_.data();
}

double TextDrawing::lineTopFrom(double y) const {
    PangoLayoutIter* line = pango_layout_get_iter(layout_->pango);
    double top = extent_.bottom();
    do {
        int line_top = 0;
        // The range includes half the spacing above the line, so a top found here can lie a little
        // above the line's own rectangle.
        pango_layout_iter_get_line_yrange(line, &line_top, nullptr);
        const double at = fit_.apply(Point{0, 1.0 * line_top / PANGO_SCALE}).y;
        if (at >= y) {
            top = at;
            // Leaves the loop rather than the method, so that the iterator is still freed.
            break;
        }
    } while (pango_layout_iter_next_line(line));
    pango_layout_iter_free(line);
    return top;
}

}  // namespace gorvane
