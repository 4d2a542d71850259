/*
 * Paints a path with a fill and a stroke through cairo, leaving out whichever has no colour stops.
 * Bounds and hash are worked out once, in the constructor, from the path and style that `paint`
 * later uses.
 */
#include "platform/render/ShapeDrawing.h"

#include <utility>

#include "platform/render/Canvas.h"
#include "platform/render/Hash.h"

namespace gorvane {

ShapeDrawing::ShapeDrawing(Path path, ShapeStyle style) : path_(std::move(path)), style_(std::move(style)) {
    // Half of a stroke lies outside the outline, so a line of 2 grows the bounds by 1. The round
    // joins and caps in `paint` stay within that, where a mitred corner could reach further.
    bounds_ = path_.bounds().grown(style_.stroke.stops.empty() ? 0 : style_.line / 2);
    hash_ = Hash(path_.hash(), style_.fill, style_.stroke, style_.line, int{style_.stroke_behind}).value();
}

void ShapeDrawing::paint(Canvas& canvas) const {
    const auto use = [&](const Paint& paint, void (*operation)(cairo_t*)) {
        if (paint.stops.empty()) return;
        canvas.setPaint(paint, bounds_, canvas.fade);
        operation(canvas.cr);
    };
    cairo_set_line_width(canvas.cr, style_.line);
    cairo_set_line_join(canvas.cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(canvas.cr, CAIRO_LINE_CAP_ROUND);
    // Traced once for both operations, so each must preserve the path; it is cleared at the end,
    // or the next drawing would add to it.
    path_.trace(canvas);
    if (style_.stroke_behind) use(style_.stroke, cairo_stroke_preserve);
    use(style_.fill, cairo_fill_preserve);
    if (!style_.stroke_behind) use(style_.stroke, cairo_stroke_preserve);
    cairo_new_path(canvas.cr);
}

const Color* ShapeDrawing::solidColor() const {
    const bool solid = path_.isRectangle() && style_.stroke.stops.empty() && style_.fill.stops.size() == 1;
    return solid ? &style_.fill.stops[0].color : nullptr;
}

}  // namespace gorvane
