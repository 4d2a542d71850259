#pragma once

#include <cstdint>
#include <string>

#include <SDL.h>

namespace gorvane {

/// What the input method asks of the focused field.
struct InputMethodAction {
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

    bool operator==(const InputMethodAction&) const = default;
};

}  // namespace gorvane
