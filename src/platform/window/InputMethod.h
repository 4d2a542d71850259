#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <SDL.h>

#include "platform/window/InputMethodAction.h"

namespace gorvane {

/// The desktop's input method, ibus or fcitx5, spoken to over D-Bus in place of SDL's own client, which loses the keys
/// that the input method hands back and lets text typed after a composing syllable overtake it. Each key reaches the
/// input method before SDL makes text of it; what the input method commits, shows as unfinished or hands back because
/// of that key arrives before its answer, and is taken in that order. The loop waits for an answer only briefly: a key
/// answered later acts when its answer comes, and an input method that stops answering is given up on for the rest of
/// the run, the keys that it kept acting as typed.
class InputMethod {
public:
    using Action = InputMethodAction;

    /// A key given to the input method: whether it took the key, and what it asked for meanwhile. A key not taken is
    /// the player's, and the SDL events that follow it stand. A key not yet answered counts as taken: it acts, as typed
    /// if the input method does not take it after all, where its answer arrives.
    struct Answer {
        bool taken = false;
        std::vector<Action> actions;
    };

    /// The input method that the desktop runs, or null if none answers in time or the window is not on X11.
    /// Something that arrives between keys, such as a commit of the input method's own choosing, calls `has_news`
    /// from the thread that reads the input method; `take` then gives it.
    static std::unique_ptr<InputMethod> connect(SDL_Window* window, std::function<void()> has_news);
    ~InputMethod();
    InputMethod(const InputMethod&) = delete;
    InputMethod& operator=(const InputMethod&) = delete;

    /// Ignores events other than keys.
    static bool isKey(const SDL_SysWMmsg& message);
    /// Hands over a key, as the window system's own event.
    Answer filterKey(const SDL_SysWMmsg& message);
    /// What arrived since it was last asked, in order, with the keys answered late that act as typed.
    std::vector<Action> take();
    /// Some key awaits the input method's answer: what the player does meanwhile waits for it too.
    bool awaiting() const;

    void focus(bool focused);
    /// Drops what is composing, and the commit of it that the input method may send still, for the field has
    /// committed it itself or thrown it away.
    void reset();
    /// Where the caret is, in the window's points, for the candidate list.
    void setCaret(const SDL_Rect& caret);
    bool composing() const;

private:
    struct Link;

    explicit InputMethod(std::unique_ptr<Link> link);

    std::unique_ptr<Link> link_;
    bool focused_ = false;
    std::optional<SDL_Rect> caret_;
};

}  // namespace gorvane
