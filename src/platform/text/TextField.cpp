#include "platform/text/TextField.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/text/TextDrawing.h"

namespace gorvane {
namespace {

RichText read(const std::string& source, TextKind kind) {
    return kind == TextKind::html ? RichText::html(source) : RichText::plain(source);
}

}  // namespace

TextField::TextField(TextStyle style, double width, double height) : style_(std::move(style)), box_{width, height} {
    touchable = false;
}

void TextField::setText(std::string text, TextKind kind) {
    if (text == source_ && kind == kind_) return;
    source_ = std::move(text);
    kind_ = kind;
    layOutAnew();
}

std::string TextField::text() const {
    return read(source_, kind_).text;
}

void TextField::setStyle(TextStyle style) {
    style_ = std::move(style);
    layOutAnew();
}

void TextField::setColor(Color color) {
    if (std::exchange(style_.color, color) != color) layOutAnew();
}

double TextField::textWidth() const {
    return drawing()->extent().w;
}

double TextField::textHeight() const {
    return drawing()->extent().h;
}

bool TextField::clipped() const {
    return drawing()->clipped();
}

void TextField::setWidth(double width) {
    if (std::exchange(box_.x, width) != width) layOutAnew();
}

void TextField::setHeight(double height) {
    if (std::exchange(box_.y, height) != height) layOutAnew();
}

Rect TextField::bounds() const {
    return {0, 0, box_.x, style_.grow ? textHeight() : box_.y};
}

void TextField::collectContent(Scene& scene, const Placement& placement) const {
    if (!source_.empty()) addToScene(scene, drawing(), placement, partKey());
}

void TextField::layOutAnew() {
    drawing_.reset();
    lookChanged(*this);
}

const std::shared_ptr<const TextDrawing>& TextField::drawing() const {
    if (!drawing_) drawing_ = TextDrawing::make(read(source_, kind_), style_, {box_.x, style_.grow ? 0 : box_.y});
    return drawing_;
}

}  // namespace gorvane
