#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/text/TextStyle.h"

namespace gorvane {

class TextDrawing;

/// Plain text or simple HTML in a box at the origin. Touches pass through it unless it is made `touchable`.
class TextField : public DisplayObject {
public:
    TextField(TextStyle style, double width, double height);

    virtual void setText(std::string text, TextKind kind = TextKind::plain);
    void setHtml(std::string html) { setText(std::move(html), TextKind::html); }
    /// Without markup.
    std::string text() const;

    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);
    void setColor(Color color);

    /// The size of the lines themselves.
    double textWidth() const;
    double textHeight() const;
    /// True when the text is too long for the box even at its smallest size.
    bool clipped() const;

    void setWidth(double width) override;
    void setHeight(double height) override;
    Rect bounds() const override;
    void collectContent(Scene& scene, const Placement& placement) const override;

protected:
    const std::string& source() const { return source_; }

private:
    /// A text that the field is likely to show soon, laid out before it is shown.
    struct Ahead {
        std::string source;
        std::shared_ptr<const TextDrawing> drawing;
    };

    const std::shared_ptr<const TextDrawing>& drawing() const;
    void layOutAnew();
    void layOutAhead(const std::string& clock_before) const;
    /// Forgets what was laid out ahead in the field's look or size.
    void forgetAhead();
    Point layoutBox() const { return {box_.x, style_.grow ? 0 : box_.y}; }

    TextStyle style_;
    Point box_;
    std::string source_;
    TextKind kind_ = TextKind::plain;
    /// Laid out when first needed.
    mutable std::shared_ptr<const TextDrawing> drawing_;
    /// What a clock in the text will read in the next seconds, oldest first.
    mutable std::vector<Ahead> ahead_;
    /// The last text shown that held a clock.
    mutable std::string last_clock_;
};

}  // namespace gorvane
