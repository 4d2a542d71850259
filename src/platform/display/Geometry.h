#pragma once

namespace gorvane {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    static constexpr Rect everything() { return {-1e7, -1e7, 2e7, 2e7}; }

    double right() const { return x + w; }
    double bottom() const { return y + h; }
    Point center() const { return {x + w / 2, y + h / 2}; }
    bool empty() const { return !(w > 0 && h > 0); }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool contains(const Rect& r) const {
        return r.x >= x && r.y >= y && r.right() <= right() && r.bottom() <= bottom();
    }
    bool touches(const Rect& r) const { return r.x < right() && x < r.right() && r.y < bottom() && y < r.bottom(); }
    Rect grown(double by) const { return {x - by, y - by, w + 2 * by, h + 2 * by}; }
    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;
    /// The smallest rectangle of whole pixels around this one.
    Rect roundedOut() const;

    bool operator==(const Rect&) const = default;
};

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double factor) { return {factor, 0, 0, factor}; }

    /// The map that applies `inner` first and this one after it.
    Matrix operator*(const Matrix& inner) const;
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The bounds of the mapped rectangle.
    Rect apply(const Rect& rect) const;
    bool invertible() const;
    Matrix inverted() const;
    Matrix withoutTranslation() const { return {a, b, c, d}; }

    bool operator==(const Matrix&) const = default;
};

}  // namespace gorvane
