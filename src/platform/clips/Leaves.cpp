/*
 * Compiles a childless element into a function that makes its display object, as often as it is
 * called. Attributes are read, and paints and paths parsed, once at compile time, so mistakes in
 * them show up then; the function keeps copies of the results. Translating texts and finding
 * nested clips wait until an object is made.
 */
#include "platform/clips/Leaves.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/Strings.h"
#include "platform/clips/Gauge.h"
#include "platform/clips/Paints.h"
#include "platform/display/ClipLibrary.h"
#include "platform/text/InputField.h"

namespace gorvane {
namespace {

using Maker = std::function<DisplayPtr()>;

Align alignOf(const std::string& word) {
    if (word == "left" || word == "top") return Align::start;
    if (word == "right" || word == "bottom") return Align::end;
    if (word == "center" || word == "middle") return Align::center;
    throw std::runtime_error(cat("no alignment \"", word, "\""));
}

// Lives only while one element is compiled. The makers must therefore capture values, never `this`
// or the element. Each read uses an attribute up, so what is left in the element afterwards was
// not known to its kind.
class LeafReader {
public:
    LeafReader(Element& element, const Definitions& definitions) : e_(element), definitions_(definitions) {}

    Maker read() {
        if (e_.tag == "rect") return rect();
        if (e_.tag == "circle") return shape(Path::ellipse(Rect{}.grown(e_.number("r"))), shapeStyle());
        if (e_.tag == "ellipse") return ellipse();
        if (e_.tag == "path") return shape(Path::parse(e_.text("d")), shapeStyle());
        if (e_.tag == "figure") return figure();
        if (e_.tag == "text") return text();
        if (e_.tag == "input") return input();
        if (e_.tag == "gauge") return gauge();
        if (e_.tag == "use") return use();
        throw std::runtime_error(cat("no element <", e_.tag, ">"));
    }

private:
    Paint paint(std::string_view attribute) { return parsePaint(e_.text(attribute), definitions_); }
    ShapeStyle shapeStyle() { return {paint("fill"), paint("stroke"), e_.number("line", 2)}; }

    // The drawing is made once, and all shapes from this maker share it.
    static Maker shape(Path path, ShapeStyle style) {
        const DrawingPtr drawing = std::make_shared<ShapeDrawing>(std::move(path), std::move(style));
        return [drawing] { return std::make_shared<Shape>(drawing); };
    }

    Maker rect() {
        const Point size{e_.number("w"), e_.number("h")};
        const ShapeStyle style = shapeStyle();
        const double radius = e_.number("r");
        // This box is built just for its drawing, which the boxes made later share.
        const DrawingPtr shared = Box(size.x, size.y, style, radius).drawing;
        return [=] { return std::make_shared<Box>(size.x, size.y, style, radius, shared); };
    }

    // Centred on its own origin: w="40" h="20" reaches from -20 to 20 across and from -10 to 10
    // down.
    Maker ellipse() {
        const Point size{e_.number("w"), e_.number("h")};
        return shape(Path::ellipse({-size.x / 2, -size.y / 2, size.x, size.y}), shapeStyle());
    }

    Maker figure() {
        constexpr double GRID = 512;
        const std::string name = e_.text("glyph");
        const auto glyph = definitions_.glyphs.find(name);
        if (glyph == definitions_.glyphs.end()) throw std::runtime_error(cat("no figure \"", name, "\""));
        // Glyph paths are drawn on a grid of 512 units. This puts the middle of the grid at the
        // origin and scales it to `size`: at 48, the grid's corner at 0,0 goes to -24,-24.
        const Matrix centred =
            Matrix::scaling(e_.number("size", 48) / GRID) * Matrix::translation(-GRID / 2, -GRID / 2);
        return shape(Path::parse(glyph->second.attribute("d")).transformed(centred),
                     {paint("tint"), paint("outline"), 2 * e_.number("line", 2), true});
    }

    TextStyle textStyle() {
        TextStyle style{.font = e_.text("font", TextStyle().font),
                        .size = e_.number("size", 24),
                        .bold = e_.flag("bold"),
                        .color = parseColor(e_.text("color", "#000000"), definitions_),
                        .align = alignOf(e_.text("align", "left")),
                        .grow = e_.flag("grow"),
                        .leading = e_.number("leading", 4)};
        // A field that grows always wraps. This has to be settled before `valign`, whose default
        // depends on it: top for wrapped text, middle for a single line.
        style.wrap = e_.flag("wrap") || style.grow;
        style.valign = alignOf(e_.text("valign", style.wrap ? "top" : "middle"));
        // Read even when there is no outline, so that the attribute is used up either way. The
        // default is a tenth of the text size but at least 2: size 24 gives 2.4, size 16 gives 2.
        const double line = e_.number("line", std::max(2.0, style.size / 10));
        if (const Paint outline = paint("outline"); !outline.stops.empty()) {
            // A text outline has one colour, so of a gradient only the first stop counts.
            style.outline_color = outline.stops[0].color;
            style.outline = line;
        }
        return style;
    }

    Maker text() {
        const TextStyle style = textStyle();
        // The captures read the attributes now, while the element still exists. The default height
        // is one and a half times the text size, so 36 for size 24. The content is translated anew
        // for each field made.
        return [style, w = e_.number("w"), h = e_.number("h", toInt(style.size * 1.5)), content = e_.text("text"),
                kind = e_.flag("html") ? TextKind::html : TextKind::plain] {
            auto field = std::make_shared<TextField>(style, w, h);
            field->setText(ClipLibrary::translate(content), kind);
            return field;
        };
    }

    Maker input() {
        return [style = textStyle(), w = e_.number("w"), h = e_.number("h"), prompt = e_.text("prompt"),
                max_length = toInt(e_.number("max_length", 1000)), password = e_.flag("password")] {
            auto field = std::make_shared<InputField>(style, w, h);
            field->max_length = max_length;
            field->password = password;
            if (!prompt.empty()) field->setPrompt(ClipLibrary::translate(prompt));
            return field;
        };
    }

    // The fill is a gradient built from one tint: 30 percent lighter at the top, the tint itself
    // halfway, and 12 percent darker at the bottom. The tint is pasted into a list split at
    // spaces, so it must be a single colour.
    Maker gauge() {
        const std::string tint = e_.text("tint");
        const Gauge::Look look{.size = {e_.number("w"), e_.number("h")},
                               .track = {paint("track"), paint("stroke"), e_.number("line", 2)},
                               .fill = parsePaint(cat(tint, "+30 ", tint, " ", tint, "-12"), definitions_),
                               .from_right = alignOf(e_.text("align", "left")) == Align::end};
        return [look, ratio = e_.number("ratio")] { return std::make_shared<Gauge>(look, ratio); };
    }

    // The clip is looked up by name when the object is made, not here, so clips can be compiled
    // before the ones they use. An unknown name throws only then. Without a frame, or with 0, the
    // clip stays as the library made it.
    Maker use() {
        return [name = e_.text("clip"), frame = toInt(e_.number("frame"))] {
            auto clip = ClipLibrary::make(name);
            if (!clip) throw std::runtime_error(cat("There is no clip ", name));
            if (frame > 0) clip->gotoAndStop(frame);
            return clip;
        };
    }

    Element& e_;
    const Definitions& definitions_;
};

}  // namespace

Maker compileLeaf(Element& element, const Definitions& definitions) {
    // Keys are let through but not read here; any other child would otherwise be dropped without a
    // word.
    if (std::ranges::any_of(element.children, [](const Element& child) { return child.tag != "key"; })) {
        throw std::runtime_error(cat("<", element.tag, "> can hold only <key>"));
    }
    return LeafReader(element, definitions).read();
}

}  // namespace gorvane
