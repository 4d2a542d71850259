#pragma once

#include <cstddef>

#include <pango/pangocairo.h>

namespace gorvane {

/// The outline around a layout's letters: what stroking the path of its glyphs draws, with round joins, in the source
/// that is set. The stroke of each glyph is kept, at each size, turn and width, as a mask on the thread that painted
/// it, and placed at the whole pixel where the glyph itself is drawn; so a text that changes, as a clock does, strokes
/// only the letters it has not shown before, and its outline sits on its letters as they are drawn.
class GlyphOutlines {
public:
    /// A layout with lines under its letters is stroked whole, lines and all.
    static void stroke(cairo_t* cr, PangoLayout* layout, double line_width, bool lined);

    /// How many glyphs this thread has stroked into a mask, for the tests.
    static std::size_t strokedOnThisThread();
};

}  // namespace gorvane
