#include "platform/text/TextField.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/Strings.h"
#include "platform/text/TextDrawing.h"

namespace gorvane {
namespace {

RichText read(const std::string& source, TextKind kind) {
    return kind == TextKind::html ? RichText::html(source) : RichText::plain(source);
}

/// How many seconds of a clock are laid out ahead at once. The first layout of a wake finds the caches cold after
/// the sleep and costs several times those that follow it, so a clock that ticks each second is laid out a few
/// seconds at a time: one cold layout and raster in eight, instead of each of them.
constexpr int SECONDS_AHEAD = 7;
/// The most that a clock may have moved since the text before for its next seconds to be foreseen: a clock that takes
/// turns with a word shows a few seconds later when it comes back.
constexpr int FURTHEST_STEP = 10;

/// A clock in a text: hours, minutes and seconds, or minutes and seconds, each of two digits but the first.
struct Clock {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool hours = false;
    int seconds = 0;

    /// The text with the clock at another time, written as the clock writes it.
    std::string at(std::string_view text, int time) const {
        const auto two = [](int value) { return cat(value < 10 ? "0" : "", value); };
        const std::string clock = hours ? cat(two(time / 3600), ":", two(time / 60 % 60), ":", two(time % 60))
                                        : cat(two(time / 60), ":", two(time % 60));
        return cat(text.substr(0, begin), clock, text.substr(end));
    }

    /// Whether the two are clocks of the same kind amid the same text.
    static bool alike(const Clock& one, std::string_view one_text, const Clock& other, std::string_view other_text) {
        return one.hours == other.hours && one_text.substr(0, one.begin) == other_text.substr(0, other.begin) &&
               one_text.substr(one.end) == other_text.substr(other.end);
    }
};

/// The last clock in a text.
std::optional<Clock> clockIn(std::string_view text) {
    constexpr std::size_t LONGEST_NUMBER = 6;
    const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
    // The runs of digits that end the text's last number and those joined to it by colons, the last first.
    struct Number {
        std::size_t begin;
        std::size_t digits;
        int value;
    };
    const std::size_t last_digit = text.find_last_of("0123456789");
    if (last_digit == std::string_view::npos) return std::nullopt;
    const std::size_t end = last_digit + 1;
    std::vector<Number> numbers;
    for (std::size_t at = end; at > 0 && numbers.size() < 3; at = numbers.back().begin - 1) {
        std::size_t begin = at;
        while (begin > 0 && is_digit(text[begin - 1])) --begin;
        if (begin == at || at - begin > LONGEST_NUMBER) break;
        int value = 0;
        for (std::size_t i = begin; i < at; ++i) value = value * 10 + (text[i] - '0');
        numbers.push_back({begin, at - begin, value});
        if (begin == 0 || text[begin - 1] != ':') break;
    }
    const auto sixtieth = [&](std::size_t i) { return numbers[i].digits == 2 && numbers[i].value < 60; };
    if (numbers.size() < 2 || !sixtieth(0) || numbers[1].digits < 2) return std::nullopt;
    if (numbers.size() == 3 && sixtieth(1) && numbers[2].digits >= 2) {
        return Clock{.begin = numbers[2].begin,
                     .end = end,
                     .hours = true,
                     .seconds = (numbers[2].value * 60 + numbers[1].value) * 60 + numbers[0].value};
    }
    return Clock{
        .begin = numbers[1].begin, .end = end, .hours = false, .seconds = numbers[1].value * 60 + numbers[0].value};
}

}  // namespace

TextField::TextField(TextStyle style, double width, double height) : style_(std::move(style)), box_{width, height} {
    touchable = false;
}

void TextField::setText(std::string text, TextKind kind) {
    if (text == source_ && kind == kind_) return;
    source_ = std::move(text);
    // What was laid out ahead was read as the other kind.
    if (std::exchange(kind_, kind) != kind) forgetAhead();
    layOutAnew();
}

std::string TextField::text() const {
    return read(source_, kind_).text;
}

void TextField::setStyle(TextStyle style) {
    style_ = std::move(style);
    forgetAhead();
    layOutAnew();
}

void TextField::setColor(Color color) {
    if (std::exchange(style_.color, color) == color) return;
    forgetAhead();
    layOutAnew();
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
    if (std::exchange(box_.x, width) == width) return;
    forgetAhead();
    layOutAnew();
}

void TextField::setHeight(double height) {
    if (std::exchange(box_.y, height) == height) return;
    forgetAhead();
    layOutAnew();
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

void TextField::forgetAhead() {
    ahead_.clear();
    last_clock_.clear();
}

const std::shared_ptr<const TextDrawing>& TextField::drawing() const {
    if (drawing_) return drawing_;
    const std::string clock_before = clockIn(source_) ? std::exchange(last_clock_, source_) : last_clock_;
    const auto foreseen = std::ranges::find(ahead_, source_, &Ahead::source);
    if (foreseen != ahead_.end()) {
        drawing_ = foreseen->drawing;
        ahead_.erase(ahead_.begin(), foreseen + 1);
        return drawing_;
    }
    drawing_ = TextDrawing::make(read(source_, kind_), style_, layoutBox());
    layOutAhead(clock_before);
    return drawing_;
}

/// Where the clock in the text moved on since the last one by a few seconds, lays out the next seconds now, while
/// the caches are warm from the text just laid out, and has them rasterised along with it.
void TextField::layOutAhead(const std::string& clock_before) const {
    const auto now = clockIn(source_);
    const auto before = clockIn(clock_before);
    if (!now || !before || !Clock::alike(*now, source_, *before, clock_before)) return;
    const int moved = now->seconds - before->seconds;
    if (moved == 0 || std::abs(moved) > FURTHEST_STEP) return;
    ahead_.clear();
    std::vector<std::weak_ptr<const TextDrawing>> next;
    for (int second = 1; second <= SECONDS_AHEAD; ++second) {
        const int time = now->seconds + (moved > 0 ? second : -second);
        if (time < 0) break;
        std::string text = now->at(source_, time);
        auto drawing = TextDrawing::make(read(text, kind_), style_, layoutBox());
        next.emplace_back(drawing);
        ahead_.push_back({std::move(text), std::move(drawing)});
    }
    drawing_->foresee(std::move(next));
}

}  // namespace gorvane
