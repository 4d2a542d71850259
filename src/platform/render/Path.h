#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/display/Geometry.h"

namespace gorvane {

struct Canvas;

/// An outline of lines and curves.
class Path {
public:
    /// From the `d` attribute of SVG; throws when it is malformed.
    static Path parse(std::string_view data);
    static Path rectangle(const Rect& rect, double radius = 0);
    static Path ellipse(const Rect& rect);

    Path transformed(const Matrix& matrix) const;
    Rect bounds() const;
    bool isRectangle() const { return is_rectangle_; }
    std::uint64_t hash() const;

    /// Makes it the canvas's current path.
    void trace(const Canvas& canvas) const;

    void moveTo(Point to);
    void lineTo(Point to);
    void curveTo(Point first, Point second, Point to);
    /// An elliptic arc as SVG gives it, turned by `degrees`.
    void arcTo(Point radius, double degrees, bool large, bool clockwise, Point to);
    void close();

private:
    enum class Verb : std::uint8_t { move, line, curve, close };

    std::vector<Verb> verbs_;
    std::vector<Point> points_;
    Point start_;
    Point pen_;
    bool is_rectangle_ = false;
};

}  // namespace gorvane
