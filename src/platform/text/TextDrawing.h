#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Drawing.h"
#include "platform/text/RichText.h"
#include "platform/text/TextStyle.h"

namespace gorvane {

/// Text laid out in a box at the origin. A width or height of 0 sets no limit.
class TextDrawing : public Drawing {
public:
    /// Shares the layout with every other text of the same look that is in use.
    static std::shared_ptr<const TextDrawing> make(const RichText& text, const TextStyle& style, Point box);

    TextDrawing(const RichText& text, const TextStyle& style, Point box, std::uint64_t hash);
    ~TextDrawing() override;

    void paint(Canvas& canvas) const override;
    std::string_view text() const override { return text_; }
    std::vector<std::shared_ptr<const Drawing>> upcoming() const override;
    /// Names the texts that are likely to follow it, as a clock's next seconds; whoever keeps them keeps them.
    void foresee(std::vector<std::weak_ptr<const TextDrawing>> next) const { upcoming_ = std::move(next); }

    /// The lines' own rectangle in the box.
    const Rect& extent() const { return extent_; }
    /// True when not even shrinking made it fit, so that its end is left out.
    bool clipped() const;

    Rect caretAt(std::size_t byte) const;
    std::size_t byteAt(Point point) const;
    /// The top of the first line that begins at or below y; the bottom of the last line when none does.
    double lineTopFrom(double y) const;

private:
    struct Layout;

    void fitLine(Point box, double smallest);
    void fitParagraph(Point box, double smallest);

    std::unique_ptr<Layout> layout_;
    std::string text_;
    TextStyle style_;
    /// Some of it is underlined.
    bool lined_;
    /// From the layout's coordinates to the box's.
    Matrix fit_;
    Rect extent_;
    mutable std::vector<std::weak_ptr<const TextDrawing>> upcoming_;
};

}  // namespace gorvane
