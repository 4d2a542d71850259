#include "platform/window/InputMethod.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include <SDL_syswm.h>
#include <X11/Xutil.h>
#include <gio/gio.h>
#include <sys/stat.h>

#include "platform/base/Strings.h"
#include "platform/base/Trace.h"
#include "platform/loop/Loop.h"
#include "platform/window/InputMethodDialect.h"
#include "platform/window/InputMethodInbox.h"

namespace gorvane {
namespace {

using Clock = std::chrono::steady_clock;

// An input method answers a key in a few milliseconds, and the loop waits for that, so that what it does with the key
// comes before the key's own events. It waits no longer: a key answered later holds the player's input until then.
constexpr auto KEY_ANSWER = std::chrono::milliseconds(40);
// It answers within this even while it loads a language's tables on the first key; one that keeps a key longer has
// stopped answering, and is given up on for the rest of the run.
constexpr auto STALL = std::chrono::milliseconds(1000);
// Reaching the input method at the start, all steps together: the connection, the bus's greeting, the input context.
constexpr int CONNECT_MS = 500;
// ibus's and fcitx5's flags: the client shows the unfinished text itself, at its caret.
constexpr std::uint32_t IBUS_PREEDIT_TEXT = 1U << 0;
constexpr std::uint32_t IBUS_FOCUS = 1U << 3;
constexpr std::uint64_t FCITX_PREEDIT = 1U << 1;
constexpr std::uint64_t FCITX_FORMATTED_PREEDIT = 1U << 4;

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

/// The session bus that the environment names, or the one in the session's runtime folder. Never one that would have
/// to be started, or found through the X server, which GIO would do while the loop waits.
std::string sessionAddress() {
    if (std::string address = environment("DBUS_SESSION_BUS_ADDRESS"); !address.empty()) return address;
    const std::string runtime = environment("XDG_RUNTIME_DIR");
    if (runtime.empty()) return "";
    const std::string socket = runtime + "/bus";
    struct stat file {};
    if (stat(socket.c_str(), &file) != 0 || !S_ISSOCK(file.st_mode)) return "";
    gchar* escaped = g_dbus_address_escape_value(socket.c_str());
    std::string address = cat("unix:path=", escaped);
    g_free(escaped);
    return address;
}

/// Cancels what outlasts its time, from a thread of its own, for GIO's blocking connection takes no time limit.
class Watchdog {
public:
    Watchdog(GCancellable* cancellable, Clock::time_point deadline)
        : thread_([this, cancellable, deadline] {
              std::unique_lock lock(mutex_);
              if (!ended_.wait_until(lock, deadline, [this] { return done_; })) g_cancellable_cancel(cancellable);
          }) {}
    ~Watchdog() {
        {
            const std::scoped_lock lock(mutex_);
            done_ = true;
        }
        ended_.notify_one();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::thread thread_;
};

/// What the connection's own thread reads the input context's signals with. GLib may run a filter for a while after
/// its removal, and frees this only once it no longer runs it.
struct Listener {
    static GDBusMessage* receive(GDBusConnection* /*connection*/, GDBusMessage* message, gboolean incoming,
                                 gpointer self) {
        Listener& listener = *static_cast<Listener*>(self);
        const GDBusMessageType type = g_dbus_message_get_message_type(message);
        if (incoming != 0 && (type == G_DBUS_MESSAGE_TYPE_METHOD_RETURN || type == G_DBUS_MESSAGE_TYPE_ERROR)) {
            // A key that the input method failed to handle is the player's.
            GVariant* body = g_dbus_message_get_body(message);
            gboolean taken = FALSE;
            if (type == G_DBUS_MESSAGE_TYPE_METHOD_RETURN && body != nullptr &&
                g_variant_is_of_type(body, G_VARIANT_TYPE("(b)"))) {
                g_variant_get(body, "(b)", &taken);
            }
            if (!listener.inbox->answer(g_dbus_message_get_reply_serial(message), taken != FALSE)) return message;
            g_object_unref(message);
            return nullptr;
        }
        if (incoming == 0 || type != G_DBUS_MESSAGE_TYPE_SIGNAL ||
            listener.context != nullToEmpty(g_dbus_message_get_path(message)) ||
            std::string_view(listener.dialect.contextInterface()) !=
                nullToEmpty(g_dbus_message_get_interface(message))) {
            return message;
        }
        if (std::optional<InputMethodAction> action = listener.dialect.read(
                nullToEmpty(g_dbus_message_get_member(message)), g_dbus_message_get_body(message))) {
            listener.inbox->post(std::move(*action));
        }
        g_object_unref(message);
        return nullptr;
    }

    static void free(gpointer self) { delete static_cast<Listener*>(self); }

    static std::string_view nullToEmpty(const char* text) { return text != nullptr ? text : ""; }

    InputMethodDialect dialect;
    std::string context;
    std::shared_ptr<InputMethodInbox> inbox;
};

}  // namespace

struct InputMethod::Link {
    Link(const InputMethodDialect& dialect, std::function<void()> has_news, SDL_Window* window)
        : dialect(dialect), window(window), inbox(std::make_shared<InputMethodInbox>(std::move(has_news))) {}

    ~Link() {
        inbox->close();
        if (connection == nullptr) return;
        if (filter != 0) g_dbus_connection_remove_filter(connection, filter);
        // Not waited for: an input method that has stopped answering may never let the connection close.
        g_dbus_connection_close(connection, nullptr, nullptr, nullptr);
        g_object_unref(connection);
        if (keys > 0) trace(cat("[Input method] The longest wait for a key of ", keys, ": ", longest_wait_ms, " ms."));
    }
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    /// Waits at most `ms` for the answer; null if none came.
    GVariant* call(const char* service, const char* path, const char* interface, const char* method,
                   GVariant* parameters, int ms) const {
        return g_dbus_connection_call_sync(connection, service, path, interface, method, parameters, nullptr,
                                           G_DBUS_CALL_FLAGS_NO_AUTO_START, ms, nullptr, nullptr);
    }

    GVariant* ask(const char* method, GVariant* parameters, int ms) const {
        return call(dialect.service(), context.c_str(), dialect.contextInterface(), method, parameters, ms);
    }

    /// True if it was answered in time.
    bool answered(GVariant* answer) const {
        if (answer != nullptr) g_variant_unref(answer);
        return answer != nullptr;
    }

    /// Tells the input context something without waiting: the bus keeps the order of what is sent.
    void tell(const char* method, GVariant* parameters = nullptr) const {
        if (inbox->givenUp()) {
            if (parameters != nullptr) g_variant_unref(g_variant_ref_sink(parameters));
            return;
        }
        g_dbus_connection_call(connection, dialect.service(), context.c_str(), dialect.contextInterface(), method,
                               parameters, nullptr, G_DBUS_CALL_FLAGS_NO_AUTO_START, -1, nullptr, nullptr, nullptr);
    }

    /// Gives the serial of the message, or 0 if it could not be sent.
    std::uint32_t sendKey(GVariant* parameters) const {
        GDBusMessage* message = g_dbus_message_new_method_call(dialect.service(), context.c_str(),
                                                               dialect.contextInterface(), "ProcessKeyEvent");
        g_dbus_message_set_body(message, parameters);
        guint32 serial = 0;
        if (g_dbus_connection_send_message(connection, message, G_DBUS_SEND_MESSAGE_FLAGS_NONE, &serial, nullptr) ==
            0) {
            serial = 0;
        }
        g_object_unref(message);
        return serial;
    }

    /// True if a key has awaited its answer too long; else, while one awaits it, the loop looks again when that
    /// will be so, even if nothing else happens meanwhile.
    bool stalled(Clock::time_point now) const {
        const std::optional<Clock::time_point> since = inbox->awaitedSince();
        if (!since) return false;
        if (now - *since >= STALL) return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*since + STALL - now).count();
        Loop::afterMs(static_cast<double>(left + 1), [inbox = std::weak_ptr(inbox)] {
            if (const std::shared_ptr<InputMethodInbox> alive = inbox.lock()) alive->nudge();
        });
        return false;
    }

    std::vector<InputMethodAction> giveUp() const {
        trace("[Input method] A key was not answered in time; from here on keys go on as typed.");
        return inbox->giveUp();
    }

    void listen() {
        auto* listener = new Listener{dialect, context, inbox};
        filter = g_dbus_connection_add_filter(connection, &Listener::receive, listener, &Listener::free);
    }

    InputMethodDialect dialect;
    SDL_Window* window;
    GDBusConnection* connection = nullptr;
    std::string context;
    guint filter = 0;
    std::shared_ptr<InputMethodInbox> inbox;
    int keys = 0;
    long longest_wait_ms = 0;
};

std::unique_ptr<InputMethod> InputMethod::connect(SDL_Window* window, std::function<void()> has_news) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return nullptr;

    auto link = std::make_unique<Link>(wantsFcitx() ? InputMethodDialect::fcitx() : InputMethodDialect::ibus(),
                                       std::move(has_news), window);
    const std::string address = link->dialect.isIbus() ? ibusAddress() : sessionAddress();
    if (address.empty()) return nullptr;

    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(CONNECT_MS);
    const auto left = [deadline] {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        return static_cast<int>(std::max<long long>(1, ms));
    };
    const auto unreached = [](std::string_view why) {
        trace(cat("[Input method] Not reached: ", why, "."));
        return nullptr;
    };
    GCancellable* cancellable = g_cancellable_new();
    {
        const Watchdog watchdog(cancellable, deadline);
        // The bus's greeting is sent below, not by GIO, which would wait for it without a limit.
        link->connection = g_dbus_connection_new_for_address_sync(
            address.c_str(), G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT, nullptr, cancellable, nullptr);
    }
    g_object_unref(cancellable);
    if (link->connection == nullptr) return unreached("no connection to its bus in time");
    if (!link->answered(link->call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "Hello",
                                   nullptr, left()))) {
        return unreached("its bus did not answer");
    }

    GVariant* created =
        link->dialect.isIbus()
            ? link->call(link->dialect.service(), "/org/freedesktop/IBus", "org.freedesktop.IBus", "CreateInputContext",
                         g_variant_new("(s)", "Gorvane"), left())
            : link->call(link->dialect.service(), "/org/freedesktop/portal/inputmethod", "org.fcitx.Fcitx.InputMethod1",
                         "CreateInputContext", g_variant_new_parsed("([('program', 'gorvane')],)"), left());
    if (created == nullptr) return unreached("it gave no input context");
    const char* path = nullptr;
    g_variant_get_child(created, 0, "&o", &path);
    link->context = path;
    g_variant_unref(created);

    // Both send the input context's signals to its owner alone. The context is known before the filter reads it.
    link->listen();
    const bool capable = link->answered(
        link->dialect.isIbus()
            ? link->ask("SetCapabilities", g_variant_new("(u)", IBUS_PREEDIT_TEXT | IBUS_FOCUS), left())
            : link->ask("SetCapability", g_variant_new("(t)", FCITX_PREEDIT | FCITX_FORMATTED_PREEDIT), left()));
    if (!capable) return unreached("it did not take the settings");
    return std::unique_ptr<InputMethod>(new InputMethod(std::move(link)));
}

InputMethod::InputMethod(std::unique_ptr<Link> link) : link_(std::move(link)) {}

InputMethod::~InputMethod() = default;

bool InputMethod::isKey(const SDL_SysWMmsg& message) {
    return message.subsystem == SDL_SYSWM_X11 &&
           (message.msg.x11.event.type == KeyPress || message.msg.x11.event.type == KeyRelease);
}

InputMethod::Answer InputMethod::filterKey(const SDL_SysWMmsg& message) {
    Link& link = *link_;
    if (link.inbox->givenUp()) return {};
    const Clock::time_point now = Clock::now();
    if (link.stalled(now)) return {.actions = link.giveUp()};
    XKeyEvent key = message.msg.x11.event.xkey;
    KeySym keysym = NoSymbol;
    char ignored[32];
    XLookupString(&key, ignored, sizeof ignored, &keysym, nullptr);
    const auto symbol = static_cast<std::uint32_t>(keysym);
    const bool released = key.type == KeyRelease;

    // Should the input method not take the key after its events are gone, the key acts as typed when it answers.
    const InputMethodAction typed{
        .kind = Action::Kind::key, .keysym = symbol, .modifiers = key.state, .released = released};
    const std::uint32_t serial = link.inbox->expect(
        [&] {
            return link.sendKey(link.dialect.keyParameters(symbol, key.keycode, key.state, released,
                                                           static_cast<std::uint32_t>(key.time)));
        },
        typed, now);
    if (serial != 0) link.inbox->await(serial, now + KEY_ANSWER);
    InputMethodInbox::Arrived arrived = link.inbox->take(serial);
    const long waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - now).count();
    link.longest_wait_ms = std::max(link.longest_wait_ms, waited);
    ++link.keys;
    if (serial == 0 || arrived.taken) {
        return {.taken = arrived.taken.value_or(false), .actions = std::move(arrived.actions)};
    }
    // Its events are dropped, and the player's input waits for the answer, or for the input method to be given up on.
    link.stalled(Clock::now());
    return {.taken = true, .actions = std::move(arrived.actions)};
}

std::vector<InputMethod::Action> InputMethod::take() {
    if (link_->stalled(Clock::now())) return link_->giveUp();
    return link_->inbox->take().actions;
}

bool InputMethod::awaiting() const {
    return link_->inbox->awaiting();
}

void InputMethod::focus(bool focused) {
    if (focused_ == focused) return;
    focused_ = focused;
    caret_.reset();
    link_->tell(focused ? "FocusIn" : "FocusOut");
}

void InputMethod::reset() {
    link_->inbox->reset();
    link_->tell("Reset");
}

void InputMethod::setCaret(const SDL_Rect& caret) {
    if (!focused_ || (caret_ && SDL_RectEquals(&*caret_, &caret) == SDL_TRUE)) return;
    caret_ = caret;
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(link_->window, &x, &y);
    link_->tell(link_->dialect.caretMethod(), g_variant_new("(iiii)", x + caret.x, y + caret.y, caret.w, caret.h));
}

bool InputMethod::composing() const {
    return link_->inbox->composing();
}

}  // namespace gorvane
