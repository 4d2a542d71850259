/*
 * Edits a single text whose caret is a byte offset into source(). Typed text comes through insert
 * and keys through press, and their edits end in replace, which sets the text, moves the caret and
 * raises `changed`. The syllable being composed stays apart in composition_ until it is inserted.
 * What is seen is worked out afresh by view from this state, without a stored scroll position;
 * drawing, clicks and steps up or down all use it.
 */
#include "platform/text/InputField.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/Strings.h"
#include "platform/render/ShapeDrawing.h"
#include "platform/text/TextDrawing.h"

namespace gorvane {
namespace {

constexpr double CARET_WIDTH = 2;
/// In pixels of the device: a caret touching the composing syllable's last stroke reads as part of it (가| as 개).
constexpr double CARET_GAP = 2;
constexpr double PROMPT_ALPHA = 0.55;
/// Of the text's colour, behind a selected text.
constexpr double SELECTION_ALPHA = 0.3;

// In UTF-8 the later bytes of a character have 10 as their top bits: of "é", C3 A9, only A9 does.
bool continuesCharacter(char byte) {
    return (byte & 0xC0) == 0x80;
}

// One dot for each character, not each byte. A dot is itself three bytes long, so offsets into the
// dots are not offsets into the source.
std::string dotsFor(std::string_view text) {
    std::string dots;
    for (const char byte : text) dots += continuesCharacter(byte) ? "" : "•";
    return dots;
}

}  // namespace

InputField::InputField(TextStyle style, double width, double height) : TextField(std::move(style), width, height) {
    touchable = true;
    // The selection ends here because placeCaret returns early for a password or during
    // composition.
    touch_down.register_({this, [this](const TouchEvent& touch) {
                              all_selected_ = false;
                              placeCaret(stageToLocal(touch.point));
                          }});
}

void InputField::setText(std::string text, TextKind /*kind*/) {
    TextField::setText(validUtf8(text));
    caret_ = source().size();
    composition_ = std::string();
    prompting_ = false;
    all_selected_ = false;
}

// The prompt is held as the text itself, with prompting_ to tell it apart. That flag is set last,
// since setText clears it. In a focused field the text is emptied and the prompt is not kept for
// later.
void InputField::setPrompt(std::string prompt) {
    setText(focused_ ? "" : std::move(prompt));
    prompting_ = !focused_;
}

void InputField::setFocused(bool focused) {
    // Unfinished composition becomes part of the text before the focus moves, so leaving the field
    // does not lose it.
    if (!composition_.get().empty()) insert(std::string(composition_));
    if (focused && prompting_) setText("");
    focused_ = focused;
    all_selected_ = false;
    (focused ? focus_in : focus_out).update();
}

void InputField::insert(std::string_view text) {
    std::string clean = validUtf8(text);
    std::ranges::replace(clean, '\t', ' ');
    if (!style().wrap) std::ranges::replace(clean, '\n', ' ');
    // Tabs and unwanted line breaks have become spaces by now, or they would vanish here and join
    // two words. The unsigned type keeps the bytes of non-ASCII characters, which a signed char
    // would make negative, from being erased.
    std::erase_if(clean, [](unsigned char c) { return c < ' ' && c != '\n'; });
    if (clean.empty()) return;
    if (all_selected_) return replace(0, source().size(), utf16Prefix(clean, max_length));
    // With a max_length of 10 and 8 units in use, "abc" goes in as "ab". When nothing fits,
    // replace still runs, and its setText ends the composition.
    replace(caret_, caret_, utf16Prefix(clean, max_length - utf16Length(source())));
}

void InputField::compose(std::string_view text) {
    // The selection goes first, as dropping it runs setText, which would clear the new
    // composition. An empty text only ends the composition and leaves a selection alone.
    if (!text.empty()) dropSelection();
    composition_ = validUtf8(text);
}

void InputField::selectAll() {
    if (prompting_ || source().empty() || !composition_.get().empty()) return;
    all_selected_ = true;
    caret_ = source().size();
}

void InputField::press(Key key) {
    if (!composition_.get().empty()) return;  // the input method has the keys
    if (key == Key::enter) return style().wrap ? insert("\n") : submitted.update();
    if ((key == Key::backspace || key == Key::erase) && dropSelection()) return;
    // A step to the side ends a selection at the side it goes to, and goes no further.
    if (std::exchange(all_selected_, false) && (key == Key::left || key == Key::right)) {
        caret_ = key == Key::left ? 0 : source().size();
        return;
    }
    const Rect caret = view().caret;
    switch (key) {
        case Key::backspace: return replace(stepFromCaret(-1), caret_, "");
        case Key::erase: return replace(caret_, stepFromCaret(1), "");
        // Aims one caret height above the middle of the caret: at y 40 and height 20 the middle is
        // 50, so up looks at 30 and down at 70.
        case Key::up: return placeCaret({caret.x, caret.center().y - caret.h});
        case Key::down: return placeCaret({caret.x, caret.center().y + caret.h});
        case Key::left: caret_ = stepFromCaret(-1); break;
        case Key::right: caret_ = stepFromCaret(1); break;
        case Key::home: caret_ = 0; break;
        case Key::end: caret_ = source().size(); break;
        case Key::enter:
        case Key::back: break;
    }
}

Rect InputField::caretOnStage() const {
    return stageMatrix().apply(view().caret);
}

void InputField::collectContent(Scene& scene, const Placement& placement) const {
    // The hypotenuse is the length of one local unit on the device, so at scale 2 the gap of 2
    // pixels is 1 unit.
    const View now = view(CARET_GAP / std::hypot(placement.matrix.a, placement.matrix.b));
    Placement inside = placement;
    inside.clip = placement.clip.intersected(placement.matrix.apply(bounds()));
    if (focused_) {
        const auto caret = std::make_shared<ShapeDrawing>(Path::rectangle(now.caret), ShapeStyle{style().color});
        addToScene(scene, caret, inside, partKey(1));
    }
    // The caret above already includes the scroll offset; only the text and its selection mark
    // still need it.
    inside.matrix = placement.matrix * Matrix::translation(now.offset.x, now.offset.y);
    if (focused_ && all_selected_) {
        Color marked = style().color;
        marked.a *= SELECTION_ALPHA;
        const auto mark = std::make_shared<ShapeDrawing>(Path::rectangle(now.drawing->extent()), ShapeStyle{marked});
        addToScene(scene, mark, inside, partKey(2));
    }
    inside.alpha *= prompting_ ? PROMPT_ALPHA : 1;
    addToScene(scene, now.drawing, inside, partKey());
}

InputField::View InputField::view(double gap) const {
    const auto as_shown = [this](const std::string& text) { return password && !prompting_ ? dotsFor(text) : text; };
    RichText text{as_shown(source().substr(0, caret_))};
    const std::size_t composition_begin = text.text.size();
    text.text += as_shown(composition_);
    // Measured in the text as shown, so that it fits the drawing for dots and composition as well;
    // caret_ would not.
    const std::size_t caret_byte = text.text.size();
    text.spans.push_back({.begin = composition_begin, .end = caret_byte, .underlined = true});
    text.text += as_shown(source().substr(caret_));

    // Unlike a label it never shrinks: it has no limit in the direction in which it scrolls.
    const Rect box = bounds();
    const bool lines = style().wrap;
    View now{TextDrawing::make(text, style(), lines ? Point{box.w - CARET_WIDTH, 0} : Point{0, box.h})};
    if (!lines) now.offset.x = box.w * shareOf(style().align);
    // Without focus the view follows the start of the text, not the caret.
    Rect caret = now.drawing->caretAt(focused_ ? caret_byte : 0);
    if (!composition_.get().empty()) caret.x += gap;
    const double last_x = std::max(0.0, box.w - CARET_WIDTH);
    if (lines) {
        // Wrapped text never scrolls sideways: a caret after the blank that ends a line stays at the edge.
        // Scrolled down, it starts at a whole line, so that no half line shows above the caret's.
        const double hidden = caret.bottom() - box.h;
        // The cap at caret.y keeps the top of the caret's line in view when the box is lower than
        // a line.
        if (hidden > 0) now.offset.y = -std::min(now.drawing->lineTopFrom(hidden), caret.y);
        now.caret = {std::min(caret.x, last_x), caret.y + now.offset.y, CARET_WIDTH, caret.h};
    } else {
        // Moves the text just far enough to keep the caret in the box: with last_x 98, an offset
        // of 0 and the caret at 130, the offset becomes -32 and the caret shows at 98.
        now.offset.x = std::clamp(now.offset.x, -caret.x, last_x - caret.x);
        now.caret = {caret.x + now.offset.x, caret.y, CARET_WIDTH, caret.h};
    }
    return now;
}

void InputField::placeCaret(Point local) {
    // In both cases the drawing holds bytes that the source does not, so byteAt would give a wrong
    // offset.
    if (password || !composition_.get().empty()) return;
    const View now = view();
    caret_ = std::min(now.drawing->byteAt({local.x - now.offset.x, local.y - now.offset.y}), source().size());
}

// Skips continuation bytes: in "aé" a step back from 3 passes 2 and stops at 1. At either end it
// returns caret_, so the deletion that follows is empty.
std::size_t InputField::stepFromCaret(int direction) const {
    const std::string& text = source();
    if (caret_ == (direction < 0 ? 0 : text.size())) return caret_;
    std::size_t at = caret_ + direction;
    while (at > 0 && at < text.size() && continuesCharacter(text[at])) at += direction;
    return at;
}

bool InputField::dropSelection() {
    if (!all_selected_) return false;
    replace(0, source().size(), "");
    return true;
}

void InputField::replace(std::size_t begin, std::size_t end, const std::string& with) {
    setText(std::string(source()).replace(begin, end - begin, with));
    // Set after setText, which puts the caret at the end. `with` must already be valid UTF-8, or
    // its length could differ from what was stored.
    caret_ = begin + with.size();
    if (end > begin || !with.empty()) changed.update();
}

}  // namespace gorvane
