/*
 * Builds outlines from SVG path data or from simple shapes and replays them to Cairo. Everything
 * comes down to four verbs, with quadratic curves and arcs turned into cubic ones on the way in.
 * Verbs and points lie in two lists that must stay in step: a move or a line owns one point, a
 * curve three and a close none. `pen_` is where the last verb ended, from which `arcTo` works out
 * its curve.
 */
#include "platform/render/Path.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/base/Strings.h"
#include "platform/render/Canvas.h"
#include "platform/render/Hash.h"

namespace gorvane {
namespace {

using std::numbers::pi;

Point between(Point from, Point to, double t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

/// Reads SVG path data, in which a command repeats while numbers follow.
class PathReader {
public:
    explicit PathReader(std::string_view data) : rest_(data) {}

    Path read() {
        char command = 0;
        while (skipBlanks()) {
            // Digits, signs and the decimal point all sort below the letters, so anything lower
            // continues the last command.
            if (rest_[0] >= 'A') {
                command = take();
            } else if (command == 'M' || command == 'm') {
                --command;  // further pairs after a move are lines
            } else if (command == 'Z' || command == 'z') {
                // A close reads no numbers, so repeating it would never get past this one.
                fail();
            }
            relative_ = command >= 'a';
            run(relative_ ? static_cast<char>(command - 'a' + 'A') : command);
        }
        return path_;
    }

private:
    void run(char command) {
        // Going twice the way from the control point to the pen mirrors it: control (1, 0) and pen
        // (3, 0) give (5, 0). After anything but a curve the two are equal, and so is the result.
        const Point mirrored = between(control_, pen_, 2);
        const Point origin = relative_ ? pen_ : Point{};
        switch (command) {
            case 'M': path_.moveTo(start_ = pen_ = point()); break;
            case 'L': path_.lineTo(pen_ = point()); break;
            case 'H': path_.lineTo(pen_ = {origin.x + number(), pen_.y}); break;
            case 'V': path_.lineTo(pen_ = {pen_.x, origin.y + number()}); break;
            // The curves return at once, as the line after the switch would wipe out the control
            // point that a following S or T mirrors.
            case 'C': return cubic(point());
            case 'S': return cubic(mirrored);
            case 'Q': return quadratic(point());
            case 'T': return quadratic(mirrored);
            case 'A': arc(); break;
            case 'Z':
                path_.close();
                pen_ = start_;
                break;
            default: fail();
        }
        control_ = pen_;
    }

    void cubic(Point first) {
        control_ = point();
        // The pen moves only after the other points are read, since relative ones all count from
        // where the curve starts.
        pen_ = point();
        path_.curveTo(first, control_, pen_);
    }

    void quadratic(Point control) {
        const Point to = point();
        // The same curve as a cubic, whose control points lie two thirds of the way to the
        // quadratic one: from (0, 0) by (3, 3) to (6, 0) they are (2, 2) and (4, 2).
        path_.curveTo(between(pen_, control, 2.0 / 3), between(to, control, 2.0 / 3), to);
        control_ = control;
        pen_ = to;
    }

    void arc() {
        const Point radius{number(), number()};
        const double degrees = number();
        const bool large = flag();
        const bool clockwise = flag();
        path_.arcTo(radius, degrees, large, clockwise, pen_ = point());
    }

    Point point() {
        // Braces fix the order of the two calls, x before y; plain function arguments would not.
        const Point read{number(), number()};
        return relative_ ? Point{pen_.x + read.x, pen_.y + read.y} : read;
    }

    double number() {
        skipBlanks();
        double value = 0;
        // Takes the longest number that it can, so "10-5" reads as 10 and then -5 with no blank
        // between.
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc{}) fail();
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    // One character only, since flags may be run together with what follows: "0110 5" is the flags
    // 0 and 1, then the point 10, 5. At the end of the data it is false, and the number read next
    // fails.
    bool flag() { return skipBlanks() && take() == '1'; }

    char take() {
        const char first = rest_[0];
        rest_.remove_prefix(1);
        return first;
    }

    bool skipBlanks() {
        // When nothing but blanks is left the search gives `npos`, which must be cut to the size
        // before it is removed.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" ,\t\n"), rest_.size()));
        return !rest_.empty();
    }

    [[noreturn]] void fail() const { throw std::runtime_error(cat("bad path data at \"", rest_.substr(0, 20), "\"")); }

    std::string_view rest_;
    Path path_;
    Point start_, pen_, control_;
    bool relative_ = false;
};

}  // namespace

Path Path::parse(std::string_view data) {
    return PathReader(data).read();
}

Path Path::rectangle(const Rect& rect, double radius) {
    // At most half the shorter side, so that corners never overlap: a 10 by 4 rectangle asked for
    // radius 5 gets 2.
    const double r = std::max(0.0, std::min({radius, rect.w / 2, rect.h / 2}));
    Path path;
    const auto side = [&](Point to, Point round_corner_to) {
        path.lineTo(to);
        if (r > 0) path.arcTo({r, r}, 0, false, true, round_corner_to);
    };
    path.moveTo({rect.x + r, rect.y});
    side({rect.right() - r, rect.y}, {rect.right(), rect.y + r});
    side({rect.right(), rect.bottom() - r}, {rect.right() - r, rect.bottom()});
    side({rect.x + r, rect.bottom()}, {rect.x, rect.bottom() - r});
    side({rect.x, rect.y + r}, {rect.x + r, rect.y});
    path.close();
    path.is_rectangle_ = r == 0;
    return path;
}

Path Path::ellipse(const Rect& rect) {
    const Point radius{rect.w / 2, rect.h / 2};
    Path path;
    path.moveTo({rect.x, rect.center().y});
    // Two halves, because an arc that ends where it starts is drawn by `arcTo` as a mere line.
    path.arcTo(radius, 0, false, true, {rect.right(), rect.center().y});
    path.arcTo(radius, 0, false, true, {rect.x, rect.center().y});
    path.close();
    return path;
}

Path Path::transformed(const Matrix& matrix) const {
    Path path = *this;
    for (Point& point : path.points_) point = matrix.apply(point);
    // The matrix may turn or skew it, so the flag is dropped whatever the matrix is.
    path.is_rectangle_ = false;
    return path;
}

Rect Path::bounds() const {
    if (points_.empty()) return {};
    // Control points count too, so the box holds the whole outline but may be larger than it.
    const auto [left, right] = std::ranges::minmax(points_, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(points_, {}, &Point::y);
    return {left.x, top.y, right.x - left.x, bottom.y - top.y};
}

std::uint64_t Path::hash() const {
    Hash hash;
    for (const Verb verb : verbs_) hash.add(static_cast<int>(verb));
    for (const Point& point : points_) hash.add(point.x, point.y);
    return hash.value();
}

void Path::trace(const Canvas& canvas) const {
    const Point* p = points_.data();
    for (const Verb verb : verbs_) {
        switch (verb) {
            case Verb::move: cairo_move_to(canvas.cr, p->x, p->y); break;
            case Verb::line: cairo_line_to(canvas.cr, p->x, p->y); break;
            case Verb::curve: cairo_curve_to(canvas.cr, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y); break;
            case Verb::close: cairo_close_path(canvas.cr); break;
        }
        p += verb == Verb::curve ? 3 : verb == Verb::close ? 0 : 1;
    }
}

void Path::moveTo(Point to) {
    // A move straight after another replaces it, which keeps empty subpaths out of the lists.
    if (!verbs_.empty() && verbs_.back() == Verb::move) {
        points_.back() = to;
    } else {
        verbs_.push_back(Verb::move);
        points_.push_back(to);
    }
    start_ = pen_ = to;
}

void Path::lineTo(Point to) {
    verbs_.push_back(Verb::line);
    points_.push_back(pen_ = to);
}

void Path::curveTo(Point first, Point second, Point to) {
    verbs_.push_back(Verb::curve);
    points_.insert(points_.end(), {first, second, pen_ = to});
}

void Path::arcTo(Point radius, double degrees, bool large, bool clockwise, Point to) {
    const double sin = std::sin(degrees * pi / 180);
    const double cos = std::cos(degrees * pi / 180);
    Matrix from_unit{cos * radius.x, sin * radius.x, -sin * radius.y, cos * radius.y};
    // A zero radius makes the matrix singular, and the arc becomes a straight line. Past this
    // point the chord has a length to divide by.
    if (pen_ == to || !from_unit.invertible()) return lineTo(to);

    // On the unit circle, with the chord's middle as the origin. Radii too small for the chord grow to fit.
    Point half = from_unit.inverted().apply(Point{(to.x - pen_.x) / 2, (to.y - pen_.y) / 2});
    const double length = std::hypot(half.x, half.y);
    const double growth = std::max(1.0, length);
    half = {half.x / growth, half.y / growth};
    // How far the centre lies from the chord's middle, as a multiple of half the chord. With
    // `length` 0.6 it is 1.33, which puts the centre 0.8 away; with `length` 2 the radii double,
    // it is 0 and the arc is a half circle. The two flags choose the side.
    const double away =
        std::sqrt(std::max(0.0, growth * growth / (length * length) - 1)) * (large == clockwise ? -1 : 1);
    const Point center{-half.y * away, half.x * away};
    const Point middle = between(pen_, to, 0.5);
    from_unit = Matrix::translation(middle.x, middle.y) * from_unit * Matrix::scaling(growth) *
                Matrix::translation(center.x, center.y);

    double angle = std::atan2(-half.y - center.y, -half.x - center.x);
    double sweep = std::atan2(half.y - center.y, half.x - center.x) - angle;
    // The difference of two angles may go the wrong way round: from 170 to -170 degrees it is
    // -340, which becomes 20 when clockwise.
    if (clockwise != (sweep > 0)) sweep += clockwise ? 2 * pi : -2 * pi;
    // One curve for each quarter turn or part of it. The small allowance keeps a half turn that
    // rounding made slightly larger at two pieces instead of three.
    const int pieces = std::max(1, toInt(std::ceil(std::abs(sweep) / (pi / 2) - 1e-6)));
    const double step = sweep / pieces;
    // The length of the control arms that makes a cubic follow a circle closely, about 0.552 for a
    // quarter turn. It is negative when the sweep is, which turns the arms round as well.
    const double reach = 4.0 / 3 * std::tan(step / 4);
    const auto at = [&](double a, double along) {
        return from_unit.apply(Point{std::cos(a) - along * std::sin(a), std::sin(a) + along * std::cos(a)});
    };
    for (int i = 1; i <= pieces; ++i, angle += step) {
        // The last piece ends on `to` itself, so that rounding leaves no gap before whatever
        // follows.
        curveTo(at(angle, reach), at(angle + step, -reach), i == pieces ? to : at(angle + step, 0));
    }
}

void Path::close() {
    verbs_.push_back(Verb::close);
    // What follows a close without a move starts from the subpath's first point.
    pen_ = start_;
}

}  // namespace gorvane
