#include "platform/render/Canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace gorvane {
namespace {

cairo_pattern_t* gradientOver(const Rect& area, Paint::Direction direction) {
    if (direction == Paint::Direction::down) return cairo_pattern_create_linear(0, area.y, 0, area.bottom());
    if (direction == Paint::Direction::across) return cairo_pattern_create_linear(area.x, 0, area.right(), 0);
    cairo_pattern_t* pattern = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    const cairo_matrix_t to_unit_circle{
        2 / area.w, 0, 0, 2 / area.h, -2 * area.center().x / area.w, -2 * area.center().y / area.h};
    cairo_pattern_set_matrix(pattern, &to_unit_circle);
    return pattern;
}

std::uint32_t filtered(std::uint32_t pixel, const ColorMatrix& matrix) {
    const double alpha = pixel >> 24;
    const double unmultiply = alpha > 0 ? 255 / alpha : 0;
    const double r = (pixel >> 16 & 255) * unmultiply;
    const double g = (pixel >> 8 & 255) * unmultiply;
    const double b = (pixel & 255) * unmultiply;
    const auto row = [&](std::size_t i) {
        const double* weights = &matrix[5 * i];
        return std::clamp(weights[0] * r + weights[1] * g + weights[2] * b + weights[3] * alpha + weights[4], 0.0,
                          255.0);
    };
    const double new_alpha = row(3);
    const auto byte = [&](double value) { return static_cast<std::uint32_t>(std::lround(value * new_alpha / 255)); };
    return byte(255) << 24 | byte(row(0)) << 16 | byte(row(1)) << 8 | byte(row(2));
}

}  // namespace

Canvas::Canvas(int width, int height)
    : width(width),
      height(height),
      surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr(cairo_create(surface)) {
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("A picture is too large to be drawn");
    cairo_set_tolerance(cr, 0.2);  // curves within a fifth of a pixel look the same and take fewer edges
}

Canvas::~Canvas() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

std::unique_ptr<Canvas> Canvas::rasterise(const Drawing& drawing, const Matrix& linear, const Rect& area) {
    auto canvas = std::make_unique<Canvas>(static_cast<int>(area.w), static_cast<int>(area.h));
    canvas->transform(Matrix::translation(-area.x, -area.y) * linear);
    drawing.paint(*canvas);
    return canvas;
}

void Canvas::transform(const Matrix& matrix) const {
    const cairo_matrix_t m{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
    cairo_transform(cr, &m);
}

Matrix Canvas::matrix() const {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
}

void Canvas::clip(const Rect& rect) const {
    cairo_rectangle(cr, rect.x, rect.y, rect.w, rect.h);
    cairo_clip(cr);
}

void Canvas::setPaint(const Paint& paint, const Rect& over, double alpha) const {
    if (paint.stops.size() == 1 || over.empty()) {
        const Color& c = paint.stops.front().color;
        return cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * alpha);
    }
    cairo_pattern_t* pattern = gradientOver(over, paint.direction);
    for (const auto& [at, c] : paint.stops) cairo_pattern_add_color_stop_rgba(pattern, at, c.r, c.g, c.b, c.a * alpha);
    cairo_set_source(cr, pattern);
    cairo_pattern_destroy(pattern);
}

void Canvas::paint(const Drawing& drawing, double alpha) {
    const SavedState saved(*this);
    if (alpha >= 1 || drawing.quickToPaint()) {
        fade = std::min(alpha, 1.0);
        drawing.paint(*this);
        fade = 1;
        return;
    }
    clip(drawing.bounds().grown(1));
    cairo_push_group(cr);
    drawing.paint(*this);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

void Canvas::paint(const SceneItem& item) {
    const SavedState saved(*this);
    const Rect area = item.matrix.apply(item.drawing->bounds());
    if (!item.clip.contains(area)) clip(item.clip.intersected(area.grown(2)));
    transform(item.matrix);
    if (item.tone != nullptr) return paintFiltered(*item.drawing, *item.tone, item.alpha);
    paint(*item.drawing, item.alpha);
}

void Canvas::paintFiltered(const Drawing& drawing, const ColorMatrix& filter, double alpha) const {
    const Rect whole{0, 0, static_cast<double>(width), static_cast<double>(height)};
    const Rect area = matrix().apply(drawing.bounds()).roundedOut().intersected(whole);
    if (area.empty()) return;
    const auto copy = rasterise(drawing, matrix(), area);
    copy->filter(filter);

    const SavedState saved(*this);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, copy->surface, area.x, area.y);
    cairo_paint_with_alpha(cr, alpha);
}

void Canvas::filter(const ColorMatrix& matrix) const {
    std::uint32_t last = 0;
    std::uint32_t result = filtered(last, matrix);
    for (std::uint32_t& pixel : pixels()) {
        if (pixel != last) result = filtered(last = pixel, matrix);
        pixel = result;
    }
    cairo_surface_mark_dirty(surface);
}

std::span<std::uint32_t> Canvas::pixels() const {
    cairo_surface_flush(surface);
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)),
            static_cast<std::size_t>(width) * static_cast<std::size_t>(height)};
}

}  // namespace gorvane
