#include "platform/text/GlyphOutlines.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/Hash.h"

namespace gorvane {
namespace {

/// Masks kept on one thread; a few hundred cover every letter that the game's outlined texts show at one scale.
constexpr std::size_t MOST_MASKS = 2048;
/// Glyphs larger than this, in pixels of the picture, are stroked with their text as a whole and not kept.
constexpr double LARGEST_KEPT = 96;

/// One glyph's stroke, and where its top left stands from the whole pixel where the glyph is drawn.
struct Mask {
    cairo_surface_t* surface = nullptr;
    int x = 0;
    int y = 0;
};

/// A glyph as the layout places it, in the layout's own units.
struct Placed {
    PangoFont* font;
    PangoGlyph glyph;
    double x;
    double y;
};

/// All that the stroke of one glyph depends on, but for where it stands.
struct Stroke {
    Stroke(cairo_t* cr, cairo_scaled_font_t* font, PangoGlyph glyph, double line_width)
        : face(cairo_scaled_font_get_font_face(font)),
          options(cairo_font_options_create()),
          tolerance(cairo_get_tolerance(cr)),
          antialias(cairo_get_antialias(cr)),
          glyph(glyph),
          line_width(line_width) {
        cairo_get_matrix(cr, &turn);
        turn.x0 = turn.y0 = 0;
        cairo_scaled_font_get_font_matrix(font, &font_matrix);
        cairo_scaled_font_get_font_options(font, options);
        key =
            Hash(std::uint64_t{reinterpret_cast<std::uintptr_t>(face)}, font_matrix.xx, font_matrix.yx, font_matrix.xy,
                 font_matrix.yy, turn.xx, turn.yx, turn.xy, turn.yy, std::uint64_t{cairo_font_options_hash(options)},
                 line_width, tolerance, static_cast<int>(antialias), std::uint64_t{glyph})
                .value();
    }
    Stroke(const Stroke&) = delete;
    Stroke& operator=(const Stroke&) = delete;
    ~Stroke() { cairo_font_options_destroy(options); }

    /// Sets the glyph's path, at the origin of `matrix`, and the pen.
    void trace(cairo_t* target, const cairo_matrix_t& matrix) const {
        cairo_set_matrix(target, &matrix);
        cairo_set_font_face(target, face);
        cairo_set_font_matrix(target, &font_matrix);
        cairo_set_font_options(target, options);
        cairo_set_tolerance(target, tolerance);
        cairo_set_antialias(target, antialias);
        cairo_set_line_width(target, line_width);
        cairo_set_line_join(target, CAIRO_LINE_JOIN_ROUND);
        const cairo_glyph_t at_origin{.index = glyph, .x = 0, .y = 0};
        cairo_glyph_path(target, &at_origin, 1);
    }

    cairo_font_face_t* face;
    cairo_matrix_t font_matrix{};
    cairo_font_options_t* options;
    /// The context's transformation without its translation.
    cairo_matrix_t turn{};
    double tolerance;
    cairo_antialias_t antialias;
    PangoGlyph glyph;
    double line_width;
    std::uint64_t key = 0;
};

/// The whole pixels that a stroke covers, from the glyph's origin, with one to spare on each side; empty for a glyph
/// with no outline, as a space.
Rect pixelsOf(const Stroke& stroke, cairo_surface_t* probe_surface) {
    cairo_t* probe = cairo_create(probe_surface);
    stroke.trace(probe, stroke.turn);
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    cairo_stroke_extents(probe, &x1, &y1, &x2, &y2);
    cairo_destroy(probe);
    if (!(x2 > x1 && y2 > y1)) return {};
    const Matrix turn{stroke.turn.xx, stroke.turn.yx, stroke.turn.xy, stroke.turn.yy, 0, 0};
    return turn.apply(Rect{x1, y1, x2 - x1, y2 - y1}).roundedOut().grown(1);
}

class Masks {
public:
    Masks() = default;
    Masks(const Masks&) = delete;
    Masks& operator=(const Masks&) = delete;
    ~Masks() {
        clear();
        cairo_surface_destroy(probe_);
    }

    /// The mask of a glyph of this font in this state of the context, stroked now if it is not kept.
    const Mask& of(cairo_t* cr, cairo_scaled_font_t* font, PangoGlyph glyph, double line_width) {
        const Stroke stroke(cr, font, glyph, line_width);
        if (const auto kept = masks_.find(stroke.key); kept != masks_.end()) return kept->second;
        // The face stays while masks are kept by its address.
        if (faces_.empty() || faces_.back() != stroke.face) faces_.push_back(cairo_font_face_reference(stroke.face));
        return masks_[stroke.key] = strokeOf(stroke);
    }

    /// Makes room for this many more, so that the masks of one text stay while it is drawn.
    void roomFor(std::size_t count) {
        if (masks_.size() + count > MOST_MASKS) clear();
    }

    void clear() {
        for (auto& [key, mask] : masks_) {
            if (mask.surface != nullptr) cairo_surface_destroy(mask.surface);
        }
        masks_.clear();
        for (cairo_font_face_t* face : faces_) cairo_font_face_destroy(face);
        faces_.clear();
    }

    std::size_t stroked = 0;

private:
    Mask strokeOf(const Stroke& stroke) {
        const Rect pixels = pixelsOf(stroke, probe_);
        if (pixels.empty()) return {};
        Mask mask{.surface = cairo_image_surface_create(CAIRO_FORMAT_A8, static_cast<int>(pixels.w),
                                                        static_cast<int>(pixels.h)),
                  .x = static_cast<int>(pixels.x),
                  .y = static_cast<int>(pixels.y)};
        cairo_t* stroker = cairo_create(mask.surface);
        cairo_matrix_t placed = stroke.turn;
        placed.x0 = -mask.x;
        placed.y0 = -mask.y;
        stroke.trace(stroker, placed);
        cairo_stroke(stroker);
        cairo_destroy(stroker);
        cairo_surface_flush(mask.surface);
        ++stroked;
        return mask;
    }

    std::unordered_map<std::uint64_t, Mask> masks_;
    std::vector<cairo_font_face_t*> faces_;
    /// Measures a stroke without drawing it.
    cairo_surface_t* probe_ = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
};

thread_local Masks masks;

/// Where the layout's glyphs stand, as pango's own renderer places them; empty when one of them is drawn as a box of
/// its code, which has no glyph to stroke, or when a line has something other than glyphs.
std::vector<Placed> placeGlyphs(PangoLayout* layout) {
    std::vector<Placed> placed;
    PangoLayoutIter* line = pango_layout_get_iter(layout);
    bool plain = true;
    do {
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(line, nullptr, &logical);
        const int baseline = pango_layout_iter_get_baseline(line);
        int x_off = 0;
        for (GSList* item = pango_layout_iter_get_line_readonly(line)->runs; item != nullptr; item = item->next) {
            const auto* run = static_cast<const PangoLayoutRun*>(item->data);
            if ((run->item->analysis.flags & PANGO_ANALYSIS_FLAG_CENTERED_BASELINE) != 0) plain = false;
            x_off += run->start_x_offset;
            const int base_x = logical.x + x_off;
            const int base_y = baseline - run->y_offset;
            int x_position = 0;
            for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
                const PangoGlyphInfo& glyph = run->glyphs->glyphs[i];
                if (glyph.glyph == PANGO_GLYPH_EMPTY || glyph.glyph == (0x20 | PANGO_GLYPH_UNKNOWN_FLAG)) {
                } else if ((glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0) {
                    plain = false;
                } else {
                    placed.push_back({run->item->analysis.font, glyph.glyph,
                                      static_cast<double>(base_x + x_position + glyph.geometry.x_offset) / PANGO_SCALE,
                                      static_cast<double>(base_y + glyph.geometry.y_offset) / PANGO_SCALE});
                }
                x_position += glyph.geometry.width;
            }
            x_off += pango_glyph_string_get_width(run->glyphs) + run->end_x_offset;
        }
    } while (plain && pango_layout_iter_next_line(line));
    pango_layout_iter_free(line);
    if (!plain) placed.clear();
    return placed;
}

/// The size of a font's em in pixels of the picture.
double emOnDevice(cairo_t* cr, cairo_scaled_font_t* font) {
    cairo_matrix_t font_matrix;
    cairo_scaled_font_get_font_matrix(font, &font_matrix);
    cairo_matrix_t turn;
    cairo_get_matrix(cr, &turn);
    cairo_matrix_t both;
    cairo_matrix_multiply(&both, &font_matrix, &turn);
    return std::sqrt(std::abs(both.xx * both.yy - both.xy * both.yx));
}

bool strokeGlyphs(cairo_t* cr, PangoLayout* layout, double line_width) {
    const std::vector<Placed> placed = placeGlyphs(layout);
    if (placed.empty()) return pango_layout_get_character_count(layout) == 0;
    std::vector<cairo_scaled_font_t*> fonts;
    fonts.reserve(placed.size());
    for (const Placed& glyph : placed) {
        cairo_scaled_font_t* font = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(glyph.font));
        if (font == nullptr || cairo_scaled_font_status(font) != CAIRO_STATUS_SUCCESS) return false;
        if (emOnDevice(cr, font) > LARGEST_KEPT) return false;
        fonts.push_back(font);
    }
    masks.roomFor(placed.size());
    std::vector<std::pair<const Mask*, Point>> shown;
    shown.reserve(placed.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        double x = placed[i].x;
        double y = placed[i].y;
        cairo_user_to_device(cr, &x, &y);
        // Where the glyph's own pixels are drawn: its origin rounded to the whole pixel.
        shown.push_back(
            {&masks.of(cr, fonts[i], placed[i].glyph, line_width), {std::floor(x + 0.5), std::floor(y + 0.5)}});
    }
    cairo_save(cr);
    cairo_identity_matrix(cr);
    for (const auto& [mask, at] : shown) {
        if (mask->surface != nullptr) cairo_mask_surface(cr, mask->surface, at.x + mask->x, at.y + mask->y);
    }
    cairo_restore(cr);
    return true;
}

}  // namespace

void GlyphOutlines::stroke(cairo_t* cr, PangoLayout* layout, double line_width, bool lined) {
    if (!lined && strokeGlyphs(cr, layout, line_width)) return;
    cairo_set_line_width(cr, line_width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    pango_cairo_layout_path(cr, layout);
    cairo_stroke(cr);
}

std::size_t GlyphOutlines::strokedOnThisThread() {
    return masks.stroked;
}

}  // namespace gorvane
