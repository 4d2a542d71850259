#include "platform/window/InputMethod.h"

#include <cctype>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <mutex>
#include <string_view>

#include <SDL_syswm.h>
#include <X11/Xutil.h>
#include <gio/gio.h>

#include "platform/base/Strings.h"

namespace gorvane {
namespace {

constexpr int ANSWER_MS = 1000;
// ibus's and fcitx5's flags: the client shows the unfinished text itself, at its caret.
constexpr std::uint32_t IBUS_PREEDIT_TEXT = 1U << 0;
constexpr std::uint32_t IBUS_FOCUS = 1U << 3;
constexpr std::uint32_t IBUS_RELEASED = 1U << 30;
constexpr std::uint64_t FCITX_PREEDIT = 1U << 1;
constexpr std::uint64_t FCITX_FORMATTED_PREEDIT = 1U << 4;

/// The two input methods speak alike, under different names.
struct Dialect {
    bool ibus;
    const char* service;
    const char* context_interface;
    const char* caret_method;
};

constexpr Dialect IBUS{true, "org.freedesktop.IBus", "org.freedesktop.IBus.InputContext", "SetCursorLocation"};
constexpr Dialect FCITX{false, "org.freedesktop.portal.Fcitx", "org.fcitx.Fcitx.InputContext1", "SetCursorRect"};

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

/// As SDL chooses: fcitx when it is asked for, else ibus.
bool wantsFcitx() {
    const char* module = std::getenv("SDL_IM_MODULE");
    return module != nullptr ? std::string_view(module) == "fcitx"
                             : environment("XMODIFIERS").find("@im=fcitx") != std::string::npos;
}

/// ibus's own bus: named in the environment, or in a file that its daemon writes for each display.
std::string ibusAddress() {
    if (std::string address = environment("IBUS_ADDRESS"); !address.empty()) return address;
    std::string display = environment("DISPLAY");
    const std::size_t colon = display.rfind(':');
    if (colon == std::string::npos) return "";
    std::string host = display.substr(0, colon);
    std::string number = display.substr(colon + 1);
    number = number.substr(0, number.find('.'));
    if (host.empty()) host = "unix";
    std::string config = environment("XDG_CONFIG_HOME");
    if (config.empty()) config = cat(environment("HOME"), "/.config");
    std::string machine;
    for (const char* file : {"/var/lib/dbus/machine-id", "/etc/machine-id"}) {
        if (std::ifstream(file) >> machine) break;
    }
    std::ifstream lines(cat(config, "/ibus/bus/", machine, "-", host, "-", number));
    constexpr std::string_view KEY = "IBUS_ADDRESS=";
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(KEY)) return line.substr(KEY.size());
    }
    return "";
}

std::string sessionAddress() {
    gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    std::string text = address != nullptr ? address : "";
    g_free(address);
    return text;
}

std::string textOf(GVariant* value) {
    gsize length = 0;
    const char* text = g_variant_get_string(value, &length);
    return validUtf8({text, length});
}

/// ibus wraps its texts in a serialised object, whose third member is the text.
std::string ibusText(GVariant* wrapped) {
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
    const char* part = nullptr;
    gint32 format = 0;
    while (g_variant_iter_next(&iter, "(&si)", &part, &format)) text += part;
    return validUtf8(text);
}

}  // namespace

struct InputMethod::Link {
    ~Link() {
        if (connection == nullptr) return;
        g_dbus_connection_close_sync(connection, nullptr, nullptr);
        if (filter != 0) g_dbus_connection_remove_filter(connection, filter);
        g_object_unref(connection);
    }

    GVariant* call(const char* path, const char* interface, const char* method, GVariant* parameters) const {
        GError* error = nullptr;
        GVariant* answer =
            g_dbus_connection_call_sync(connection, dialect.service, path, interface, method, parameters, nullptr,
                                        G_DBUS_CALL_FLAGS_NO_AUTO_START, ANSWER_MS, nullptr, &error);
        if (error != nullptr) g_error_free(error);
        return answer;
    }

    /// True if it was answered.
    bool tell(const char* method, GVariant* parameters = nullptr) const {
        GVariant* answer = call(context.c_str(), dialect.context_interface, method, parameters);
        if (answer != nullptr) g_variant_unref(answer);
        return answer != nullptr;
    }

    /// Runs in the connection's own thread, for each message in the order of arrival.
    static GDBusMessage* receive(GDBusConnection* /*connection*/, GDBusMessage* message, gboolean incoming,
                                 gpointer self) {
        Link& link = *static_cast<Link*>(self);
        if (incoming == 0 || g_dbus_message_get_message_type(message) != G_DBUS_MESSAGE_TYPE_SIGNAL ||
            link.context != nullToEmpty(g_dbus_message_get_path(message)) ||
            std::string_view(link.dialect.context_interface) != nullToEmpty(g_dbus_message_get_interface(message))) {
            return message;
        }
        if (std::optional<Action> action =
                link.read(g_dbus_message_get_member(message), g_dbus_message_get_body(message))) {
            {
                const std::scoped_lock lock(link.mutex);
                link.arrived.push_back(std::move(*action));
            }
            SDL_Event wake{.type = link.wake_event};
            SDL_PushEvent(&wake);
        }
        g_object_unref(message);
        return nullptr;
    }

    static std::string_view nullToEmpty(const char* text) { return text != nullptr ? text : ""; }

    std::optional<Action> read(std::string_view signal, GVariant* body) {
        const auto is = [body](const char* type) {
            return body != nullptr && g_variant_is_of_type(body, G_VARIANT_TYPE(type));
        };
        const auto child = [body](int index) {
            GVariant* value = g_variant_get_child_value(body, index);
            return std::unique_ptr<GVariant, decltype(&g_variant_unref)>(value, g_variant_unref);
        };
        if (dialect.ibus) {
            if (signal == "CommitText" && is("(v)")) return Action{.text = ibusText(child(0).get())};
            if (signal.starts_with("UpdatePreeditText") && (is("(vub)") || is("(vubu)"))) {
                shown = ibusText(child(0).get());
                visible = g_variant_get_boolean(child(2).get()) != 0;
                return Action{.kind = Action::Kind::compose, .text = visible ? shown : ""};
            }
            if (signal == "ShowPreeditText" || signal == "HidePreeditText") {
                visible = signal == "ShowPreeditText";
                return Action{.kind = Action::Kind::compose, .text = visible ? shown : ""};
            }
            if (signal == "ForwardKeyEvent" && is("(uuu)")) {
                const std::uint32_t modifiers = g_variant_get_uint32(child(2).get());
                return Action{.kind = Action::Kind::key,
                              .keysym = g_variant_get_uint32(child(0).get()),
                              .modifiers = modifiers & ~IBUS_RELEASED,
                              .released = (modifiers & IBUS_RELEASED) != 0};
            }
        } else {
            if (signal == "CommitString" && is("(s)")) return Action{.text = textOf(child(0).get())};
            if (signal == "UpdateFormattedPreedit" && is("(a(si)i)")) {
                return Action{.kind = Action::Kind::compose, .text = fcitxPreedit(child(0).get())};
            }
            if (signal == "ForwardKey" && is("(uub)")) {
                return Action{.kind = Action::Kind::key,
                              .keysym = g_variant_get_uint32(child(0).get()),
                              .modifiers = g_variant_get_uint32(child(1).get()),
                              .released = g_variant_get_boolean(child(2).get()) != 0};
            }
        }
        return std::nullopt;
    }

    Dialect dialect;
    std::uint32_t wake_event = 0;
    SDL_Window* window = nullptr;
    GDBusConnection* connection = nullptr;
    std::string context;
    guint filter = 0;
    std::mutex mutex;
    std::deque<Action> arrived;
    // Only the connection's thread reads and writes these: ibus shows and hides its unfinished text apart from it.
    std::string shown;
    bool visible = false;
};

SDL_KeyboardEvent InputMethod::Action::keyEvent() const {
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
    if (event.keysym.sym == SDLK_UNKNOWN && keysym < 0x80) {
        event.keysym.sym = static_cast<SDL_Keycode>(std::tolower(static_cast<int>(keysym)));
    }
    if ((modifiers & ShiftMask) != 0) event.keysym.mod |= KMOD_SHIFT;
    if ((modifiers & ControlMask) != 0) event.keysym.mod |= KMOD_CTRL;
    if ((modifiers & Mod1Mask) != 0) event.keysym.mod |= KMOD_ALT;
    return event;
}

std::string InputMethod::Action::typedText() const {
    if (released || (modifiers & (ControlMask | Mod1Mask)) != 0) return "";
    // Latin-1 symbols are their characters; others carry the character above this bit.
    constexpr KeySym UNICODE = 0x1000000;
    if ((keysym >= 0x20 && keysym < 0x7f) || (keysym >= 0xa0 && keysym <= 0xff)) return encodeUtf8(keysym);
    if (keysym >= XK_KP_0 && keysym <= XK_KP_9) return encodeUtf8(U'0' + (keysym - XK_KP_0));
    if (keysym > UNICODE && keysym <= UNICODE + 0x10ffff) return encodeUtf8(keysym - UNICODE);
    return "";
}

InputMethod::KeepSdlOut::KeepSdlOut() {
    // SDL 2.26 starts its client on X11 only when it finds ibus or is asked for fcitx. This runs before the program
    // starts any thread that might read the environment meanwhile.
    if (std::getenv("DISPLAY") == nullptr) return;
    for (const auto& [name, value] :
         {std::pair{"SDL_IM_MODULE", "none"}, std::pair{"IBUS_ADDRESS", "/dev/null/none"}}) {
        const char* before = std::getenv(name);
        saved_.emplace_back(name, before != nullptr ? std::optional<std::string>(before) : std::nullopt);
        setenv(name, value, 1);
    }
}

InputMethod::KeepSdlOut::~KeepSdlOut() {
    for (const auto& [name, value] : saved_) {
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }
}

std::unique_ptr<InputMethod> InputMethod::connect(SDL_Window* window, std::uint32_t wake_event) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return nullptr;

    auto link = std::make_unique<Link>();
    link->dialect = wantsFcitx() ? FCITX : IBUS;
    link->wake_event = wake_event;
    link->window = window;
    const std::string address = link->dialect.ibus ? ibusAddress() : sessionAddress();
    if (address.empty()) return nullptr;
    link->connection = g_dbus_connection_new_for_address_sync(
        address.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, nullptr);
    if (link->connection == nullptr) return nullptr;

    GVariant* created = link->dialect.ibus
                            ? link->call("/org/freedesktop/IBus", "org.freedesktop.IBus", "CreateInputContext",
                                         g_variant_new("(s)", "Gorvane"))
                            : link->call("/org/freedesktop/portal/inputmethod", "org.fcitx.Fcitx.InputMethod1",
                                         "CreateInputContext", g_variant_new_parsed("([('program', 'gorvane')],)"));
    if (created == nullptr) return nullptr;
    const char* path = nullptr;
    g_variant_get_child(created, 0, "&o", &path);
    link->context = path;
    g_variant_unref(created);

    // Both send the input context's signals to its owner alone. The context is known before the filter reads it.
    link->filter = g_dbus_connection_add_filter(link->connection, &Link::receive, link.get(), nullptr);
    const bool capable =
        link->dialect.ibus ? link->tell("SetCapabilities", g_variant_new("(u)", IBUS_PREEDIT_TEXT | IBUS_FOCUS))
                           : link->tell("SetCapability", g_variant_new("(t)", FCITX_PREEDIT | FCITX_FORMATTED_PREEDIT));
    if (!capable) return nullptr;
    return std::unique_ptr<InputMethod>(new InputMethod(std::move(link)));
}

InputMethod::InputMethod(std::unique_ptr<Link> link) : link_(std::move(link)) {}

InputMethod::~InputMethod() = default;

bool InputMethod::isKey(const SDL_SysWMmsg& message) {
    return message.subsystem == SDL_SYSWM_X11 &&
           (message.msg.x11.event.type == KeyPress || message.msg.x11.event.type == KeyRelease);
}

InputMethod::Answer InputMethod::filterKey(const SDL_SysWMmsg& message) {
    XKeyEvent key = message.msg.x11.event.xkey;
    const bool released = key.type == KeyRelease;
    KeySym keysym = NoSymbol;
    char ignored[32];
    XLookupString(&key, ignored, sizeof ignored, &keysym, nullptr);

    GVariant* parameters = link_->dialect.ibus ? g_variant_new("(uuu)", static_cast<guint32>(keysym), key.keycode - 8,
                                                               key.state | (released ? IBUS_RELEASED : 0))
                                               : g_variant_new("(uuubu)", static_cast<guint32>(keysym), key.keycode,
                                                               key.state, released, static_cast<guint32>(key.time));
    Answer answer;
    if (GVariant* reply =
            link_->call(link_->context.c_str(), link_->dialect.context_interface, "ProcessKeyEvent", parameters)) {
        gboolean taken = FALSE;
        g_variant_get_child(reply, 0, "b", &taken);
        answer.taken = taken != FALSE;
        g_variant_unref(reply);
    }
    answer.actions = take();
    dropped_.clear();
    return answer;
}

std::vector<InputMethod::Action> InputMethod::take() {
    std::deque<Action> arrived;
    {
        const std::scoped_lock lock(link_->mutex);
        arrived.swap(link_->arrived);
    }
    std::vector<Action> actions;
    for (Action& action : arrived) {
        if (action.kind == Action::Kind::commit && !dropped_.empty() && action.text == dropped_) {
            dropped_.clear();
            continue;
        }
        if (action.kind == Action::Kind::compose) preedit_ = action.text;
        actions.push_back(std::move(action));
    }
    return actions;
}

void InputMethod::focus(bool focused) {
    if (focused_ == focused) return;
    focused_ = focused;
    caret_.reset();
    link_->tell(focused ? "FocusIn" : "FocusOut");
}

void InputMethod::reset() {
    dropped_ = std::exchange(preedit_, "");
    link_->tell("Reset");
}

void InputMethod::setCaret(const SDL_Rect& caret) {
    if (!focused_ || (caret_ && SDL_RectEquals(&*caret_, &caret) == SDL_TRUE)) return;
    caret_ = caret;
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(link_->window, &x, &y);
    link_->tell(link_->dialect.caret_method, g_variant_new("(iiii)", x + caret.x, y + caret.y, caret.w, caret.h));
}

}  // namespace gorvane
