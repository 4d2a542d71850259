/*
 * Rectangle and affine-map arithmetic for placing, clipping and hit-testing, in which an empty
 * rectangle stands for no area and a map without an inverse is replaced by zeros.
 */
#include "platform/display/Geometry.h"

#include <algorithm>
#include <cmath>

namespace gorvane {

Rect Rect::united(const Rect& other) const {
    // An empty rectangle adds nothing, not even its position, which would otherwise stretch the
    // union towards it.
    if (empty()) return other;
    if (other.empty()) return *this;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rect common{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    return common.empty() ? Rect{} : common;
}

Rect Rect::roundedOut() const {
    // Keeps rounding errors from adding a pixel: edges at 9.99995 and 20.00005 give 10 and 20, not
    // 9 and 21.
    constexpr double SLACK = 1e-4;
    const double left = std::floor(x + SLACK);
    const double top = std::floor(y + SLACK);
    return {left, top, std::ceil(right() - SLACK) - left, std::ceil(bottom() - SLACK) - top};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    const Point origin = apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Rect Matrix::apply(const Rect& rect) const {
    const Point middle = apply(rect.center());
    // Absolute values add up the reach of both sides, so a 10 by 10 square turned by 45 degrees
    // gets about 14.14 each way, and a mirrored one keeps a positive size.
    const double w = std::abs(a * rect.w) + std::abs(c * rect.h);
    const double h = std::abs(b * rect.w) + std::abs(d * rect.h);
    return {middle.x - w / 2, middle.y - h / 2, w, h};
}

bool Matrix::invertible() const {
    const double determinant = a * d - b * c;
    // One infinite or NaN term spoils the sum, so a single test covers them all.
    return std::isfinite(determinant + tx + ty) && std::abs(determinant) > 1e-9;
}

Matrix Matrix::inverted() const {
    if (!invertible()) return {0, 0, 0, 0};
    const double determinant = a * d - b * c;
    const Matrix linear{d / determinant, -b / determinant, -c / determinant, a / determinant};
    // The translation is undone first, as it was applied last.
    return linear * translation(-tx, -ty);
}

}  // namespace gorvane
