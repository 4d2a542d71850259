#pragma once

#include <string>

#include "platform/display/Color.h"

namespace gorvane {

enum class Align { start, center, end };
enum class TextKind { plain, html };

/// How far across its box a line of that alignment stands: 0, a half or 1.
constexpr double shareOf(Align align) {
    return align == Align::start ? 0 : align == Align::center ? 0.5 : 1;
}

struct TextStyle {
    /// Font families, in order of preference.
    std::string font = "NanumGothic";
    double size = 24;
    bool bold = false;
    Color color;
    Color outline_color;
    double outline = 0;
    Align align = Align::start;
    Align valign = Align::center;
    /// Breaks lines at the box's width. Wrapped or not, a text that is too large for its box shrinks to fit.
    bool wrap = false;
    /// Makes the box as high as the text.
    bool grow = false;
    /// Extra pixels between lines.
    double leading = 4;
};

}  // namespace gorvane
