/*
 * Turns a key that the input method hands back, held as an X key symbol and modifier bits, into
 * what the field would have got from SDL: a keyboard event and, separately, the text the key
 * types. Neither method changes the action, so they can be called in either order.
 */
#include "platform/window/InputMethodAction.h"

#include <cctype>
#include <utility>

#include <X11/Xutil.h>

#include "platform/base/Strings.h"

namespace gorvane {

SDL_KeyboardEvent InputMethodAction::keyEvent() const {
    static constexpr std::pair<KeySym, SDL_Keycode> NAMED[] = {
        {XK_Escape, SDLK_ESCAPE},       {XK_Return, SDLK_RETURN}, {XK_KP_Enter, SDLK_KP_ENTER},
        {XK_BackSpace, SDLK_BACKSPACE}, {XK_Delete, SDLK_DELETE}, {XK_Left, SDLK_LEFT},
        {XK_Right, SDLK_RIGHT},         {XK_Up, SDLK_UP},         {XK_Down, SDLK_DOWN},
        {XK_Home, SDLK_HOME},           {XK_End, SDLK_END},       {XK_Tab, SDLK_TAB},
    };
    SDL_KeyboardEvent event{.type = static_cast<Uint32>(released ? SDL_KEYUP : SDL_KEYDOWN),
                            .state = static_cast<Uint8>(released ? SDL_RELEASED : SDL_PRESSED)};
    for (const auto& [named, code] : NAMED) {
        if (named == keysym) event.keysym.sym = code;
    }
    // Letters fold to lower case, as SDL names keys without Shift: XK_A, 0x41, becomes 0x61,
    // SDLK_a. A symbol outside both the table and ASCII stays SDLK_UNKNOWN.
    if (event.keysym.sym == SDLK_UNKNOWN && keysym < 0x80) {
        event.keysym.sym = static_cast<SDL_Keycode>(std::tolower(static_cast<int>(keysym)));
    }
    if ((modifiers & ShiftMask) != 0) event.keysym.mod |= KMOD_SHIFT;
    if ((modifiers & ControlMask) != 0) event.keysym.mod |= KMOD_CTRL;
    if ((modifiers & Mod1Mask) != 0) event.keysym.mod |= KMOD_ALT;
    return event;
}

std::string InputMethodAction::typedText() const {
    // A release types nothing, so each press gives its text once; with Control or Alt the key is a
    // shortcut.
    if (released || (modifiers & (ControlMask | Mod1Mask)) != 0) return "";
    // Latin-1 symbols are their characters; others carry the character above this bit.
    constexpr KeySym UNICODE = 0x1000000;
    if ((keysym >= 0x20 && keysym < 0x7f) || (keysym >= 0xa0 && keysym <= 0xff)) return encodeUtf8(keysym);
    if (keysym >= XK_KP_0 && keysym <= XK_KP_9) return encodeUtf8(U'0' + (keysym - XK_KP_0));
    // The euro sign arrives as 0x10020ac and leaves as U+20AC.
    if (keysym > UNICODE && keysym <= UNICODE + 0x10ffff) return encodeUtf8(keysym - UNICODE);
    return "";
}

}  // namespace gorvane
