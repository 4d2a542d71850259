#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <glib.h>

#include "platform/window/InputMethodAction.h"

namespace gorvane {

/// ibus and fcitx5 speak alike over D-Bus, under different names: what a key is sent as, and what their input
/// context's signals ask of the field. Only a reader of the signals keeps state, for ibus shows and hides its
/// unfinished text apart from the text itself.
class InputMethodDialect {
public:
    static InputMethodDialect ibus();
    static InputMethodDialect fcitx();

    bool isIbus() const { return ibus_; }
    const char* service() const { return service_; }
    const char* contextInterface() const { return context_interface_; }
    const char* caretMethod() const { return caret_method_; }

    /// A key, as the window system gave it, as the input method's own call takes it: a floating reference.
    GVariant* keyParameters(std::uint32_t keysym, std::uint32_t keycode, std::uint32_t state, bool released,
                            std::uint32_t time) const;
    /// What one of the input context's signals asks for, if it asks anything that this client acts on.
    std::optional<InputMethodAction> read(std::string_view signal, GVariant* body);

private:
    InputMethodDialect(bool ibus, const char* service, const char* context_interface, const char* caret_method)
        : ibus_(ibus), service_(service), context_interface_(context_interface), caret_method_(caret_method) {}

    bool ibus_;
    const char* service_;
    const char* context_interface_;
    const char* caret_method_;
    std::string shown_;
    bool visible_ = false;
};

}  // namespace gorvane
