/*
 * Translates between this client's keys and actions and the D-Bus arguments of ibus and fcitx5.
 * One flag, set by the factory, picks the layout of outgoing keys and the signal names recognised
 * in incoming ones. Bodies are checked against a type before they are unpacked, so a signal of
 * another shape gives no action. For ibus, the unfinished text and its visibility persist between
 * calls, so one instance must read the signals in the order they arrive.
 */
#include "platform/window/InputMethodDialect.h"

#include <memory>

#include "platform/base/Strings.h"

namespace gorvane {
namespace {

// ibus marks a released key with this bit of the modifiers.
constexpr std::uint32_t IBUS_RELEASED = 1U << 30;
// The X server's key codes are 8 above the kernel's, which ibus takes.
constexpr std::uint32_t X_KEYCODE_OFFSET = 8;

std::string textOf(GVariant* value) {
    gsize length = 0;
    const char* text = g_variant_get_string(value, &length);
    return validUtf8({text, length});
}

/// ibus wraps its texts in a serialised object, whose third member is the text.
std::string ibusText(GVariant* wrapped) {
    // This gives a reference of its own, which is released below; an object of any other shape
    // gives empty text.
    GVariant* object = g_variant_get_variant(wrapped);
    std::string text;
    if (g_variant_is_of_type(object, G_VARIANT_TYPE("(sa{sv}sv)"))) {
        GVariant* member = g_variant_get_child_value(object, 2);
        text = textOf(member);
        g_variant_unref(member);
    }
    g_variant_unref(object);
    return text;
}

std::string fcitxPreedit(GVariant* parts) {
    std::string text;
    GVariantIter iter;
    g_variant_iter_init(&iter, parts);
    // The format "&s" lends a pointer into the parts, so nothing is freed here. The pieces are
    // joined in order, "ni" and "hao" to "nihao", and their formats are dropped.
    const char* part = nullptr;
    gint32 format = 0;
    while (g_variant_iter_next(&iter, "(&si)", &part, &format)) text += part;
    return validUtf8(text);
}

}  // namespace

InputMethodDialect InputMethodDialect::ibus() {
    return {true, "org.freedesktop.IBus", "org.freedesktop.IBus.InputContext", "SetCursorLocation"};
}

InputMethodDialect InputMethodDialect::fcitx() {
    return {false, "org.freedesktop.portal.Fcitx", "org.fcitx.Fcitx.InputContext1", "SetCursorRect"};
}

GVariant* InputMethodDialect::keyParameters(std::uint32_t keysym, std::uint32_t keycode, std::uint32_t state,
                                            bool released, std::uint32_t time) const {
    if (ibus_) {
        // X key codes start at 8, so the subtraction does not wrap: 38 is sent as 30. Releasing a
        // key with Shift held sends the state 0x40000001.
        return g_variant_new("(uuu)", keysym, keycode - X_KEYCODE_OFFSET, state | (released ? IBUS_RELEASED : 0));
    }
    // Here the key code goes as X gave it, and the release is a boolean of its own.
    return g_variant_new("(uuubu)", keysym, keycode, state, released, time);
}

std::optional<InputMethodAction> InputMethodDialect::read(std::string_view signal, GVariant* body) {
    using Kind = InputMethodAction::Kind;
    // Also guards against a null body, so it must come before any use of the child lookup below.
    const auto is = [body](const char* type) {
        return body != nullptr && g_variant_is_of_type(body, G_VARIANT_TYPE(type));
    };
    // The child's reference is dropped at the end of the statement that asks for it, so its value
    // must be copied out there.
    const auto child = [body](int index) {
        GVariant* value = g_variant_get_child_value(body, index);
        return std::unique_ptr<GVariant, decltype(&g_variant_unref)>(value, g_variant_unref);
    };
    if (ibus_) {
        if (signal == "CommitText" && is("(v)")) return InputMethodAction{.text = ibusText(child(0).get())};
        if (signal.starts_with("UpdatePreeditText") && (is("(vub)") || is("(vubu)"))) {
            // The text is kept even when it is not visible: "ni" sent hidden composes empty text
            // now, and a later ShowPreeditText, which brings no text, composes "ni".
            shown_ = ibusText(child(0).get());
            visible_ = g_variant_get_boolean(child(2).get()) != 0;
            return InputMethodAction{.kind = Kind::compose, .text = visible_ ? shown_ : ""};
        }
        if (signal == "ShowPreeditText" || signal == "HidePreeditText") {
            visible_ = signal == "ShowPreeditText";
            return InputMethodAction{.kind = Kind::compose, .text = visible_ ? shown_ : ""};
        }
        if (signal == "ForwardKeyEvent" && is("(uuu)")) {
            const std::uint32_t modifiers = g_variant_get_uint32(child(2).get());
            // The release bit is split off, leaving plain X modifiers: 0x40000004 becomes Control
            // with the key released.
            return InputMethodAction{.kind = Kind::key,
                                     .keysym = g_variant_get_uint32(child(0).get()),
                                     .modifiers = modifiers & ~IBUS_RELEASED,
                                     .released = (modifiers & IBUS_RELEASED) != 0};
        }
        return std::nullopt;
    }
    if (signal == "CommitString" && is("(s)")) return InputMethodAction{.text = textOf(child(0).get())};
    // Each signal replaces the whole unfinished text, so nothing is remembered between them; an
    // empty list clears it.
    if (signal == "UpdateFormattedPreedit" && is("(a(si)i)")) {
        return InputMethodAction{.kind = Kind::compose, .text = fcitxPreedit(child(0).get())};
    }
    if (signal == "ForwardKey" && is("(uub)")) {
        return InputMethodAction{.kind = Kind::key,
                                 .keysym = g_variant_get_uint32(child(0).get()),
                                 .modifiers = g_variant_get_uint32(child(1).get()),
                                 .released = g_variant_get_boolean(child(2).get()) != 0};
    }
    return std::nullopt;
}

}  // namespace gorvane
