#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/loop/Application.h"
#include "platform/text/TextField.h"

namespace gorvane {

/// Text that the player edits. A touch gives it the focus; it has several lines when its style wraps.
class InputField : public TextField {
public:
    InputField(TextStyle style, double width, double height);

    /// In UTF-16 units.
    int max_length = 1000;
    /// Shows a dot for each character.
    bool password = false;

    Signal<> focus_in;
    Signal<> focus_out;
    /// The player changed the text.
    Signal<> changed;
    /// The player pressed Enter in a field of one line.
    Signal<> submitted;

    void setText(std::string text, TextKind kind = TextKind::plain) override;

    /// Shows a prompt or preset that is not the player's input: the first focus empties the field.
    void setPrompt(std::string prompt);
    /// What the player entered: "" while the prompt stands.
    std::string entered() const { return prompting_ ? "" : text(); }

    // For the stage and the window:
    void setFocused(bool focused);
    /// Typed or pasted text.
    void insert(std::string_view text);
    /// The input method's unfinished text, shown underlined at the caret.
    void compose(std::string_view text);
    bool composing() const { return !composition_.get().empty(); }
    void press(Key key);
    /// Until the next key, tap or edit: what is typed then replaces the whole text, and a deletion empties it.
    void selectAll();
    bool allSelected() const { return all_selected_; }
    Rect caretOnStage() const;

    void collectContent(Scene& scene, const Placement& placement) const override;

private:
    /// The text as it is shown, scrolled so that the caret is in view.
    struct View {
        std::shared_ptr<const TextDrawing> drawing;
        Point offset;
        Rect caret;
    };

    /// `gap` parts the caret from a composition.
    View view(double gap = 0) const;
    void placeCaret(Point local);
    std::size_t stepFromCaret(int direction) const;
    void replace(std::size_t begin, std::size_t end, const std::string& with);
    /// Empties the field when everything is selected; true when it did.
    bool dropSelection();

    Tracked<std::size_t> caret_{this, 0};
    Tracked<std::string> composition_{this};
    Tracked<bool> focused_{this, false};
    Tracked<bool> prompting_{this, false};
    Tracked<bool> all_selected_{this, false};
};

}  // namespace gorvane
