#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>

namespace gorvane {

/// The desktop's input method, ibus or fcitx5, spoken to over D-Bus in place of SDL's own client, which loses the keys
/// that the input method hands back and lets text typed after a composing syllable overtake it. Each key reaches the
/// input method before SDL makes text of it; what the input method commits, shows as unfinished or hands back because
/// of that key arrives before its answer, and is taken in that order.
class InputMethod {
public:
    /// What the input method asks of the focused field.
    struct Action {
        enum class Kind : std::uint8_t { commit, compose, key };
        Kind kind = Kind::commit;
        /// The committed or unfinished text.
        std::string text;
        /// A key handed back, to act as if typed: an X key symbol and modifier state.
        std::uint32_t keysym = 0;
        std::uint32_t modifiers = 0;
        bool released = false;

        /// A key handed back, as SDL would have given it.
        SDL_KeyboardEvent keyEvent() const;
        /// The text that the key handed back types, if any.
        std::string typedText() const;
    };

    /// A key given to the input method: whether it took the key, and what it asked for meanwhile. A key not taken is
    /// the player's, and the SDL events that follow it stand.
    struct Answer {
        bool taken = false;
        std::vector<Action> actions;
    };

    /// Keeps SDL's own client from starting while it lives: hold one while the video subsystem starts.
    class KeepSdlOut {
    public:
        KeepSdlOut();
        ~KeepSdlOut();
        KeepSdlOut(const KeepSdlOut&) = delete;
        KeepSdlOut& operator=(const KeepSdlOut&) = delete;

    private:
        std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
    };

    /// The input method that the desktop runs, or null if none can be reached or the window is not on X11. Something
    /// that arrives between keys, such as a commit of the input method's own choosing, posts an SDL event of the type
    /// `wake_event`; `take` then gives it.
    static std::unique_ptr<InputMethod> connect(SDL_Window* window, std::uint32_t wake_event);
    ~InputMethod();
    InputMethod(const InputMethod&) = delete;
    InputMethod& operator=(const InputMethod&) = delete;

    /// Ignores events other than keys.
    static bool isKey(const SDL_SysWMmsg& message);
    /// Hands over a key, as the window system's own event.
    Answer filterKey(const SDL_SysWMmsg& message);
    /// What arrived since the last key, in order.
    std::vector<Action> take();

    void focus(bool focused);
    /// Drops what is composing, and the commit of it that the input method may send still, for the field has
    /// committed it itself or thrown it away.
    void reset();
    /// Where the caret is, in the window's points, for the candidate list.
    void setCaret(const SDL_Rect& caret);
    bool composing() const { return !preedit_.empty(); }

private:
    struct Link;

    explicit InputMethod(std::unique_ptr<Link> link);

    std::unique_ptr<Link> link_;
    /// What the field shows as unfinished, as last handed over.
    std::string preedit_;
    /// A composition that was reset: if the input method commits it before the next key's answer, that is dropped.
    std::string dropped_;
    bool focused_ = false;
    std::optional<SDL_Rect> caret_;
};

}  // namespace gorvane
