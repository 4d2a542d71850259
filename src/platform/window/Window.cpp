#include "platform/window/Window.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <SDL.h>

#include "platform/base/Strings.h"
#include "platform/base/Trace.h"
#include "platform/display/Stage.h"
#include "platform/loop/Application.h"
#include "platform/loop/Loop.h"
#include "platform/render/Renderer.h"
#include "platform/text/InputField.h"
#include "platform/window/EventWait.h"
#include "platform/window/Framebuffer.h"
#include "platform/window/InputMethod.h"
#include "platform/window/KeepSdlOut.h"
#include "platform/window/Visibility.h"

namespace gorvane {
namespace {

std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::enter;
        case SDLK_BACKSPACE: return Key::backspace;
        case SDLK_DELETE: return Key::erase;
        case SDLK_LEFT: return Key::left;
        case SDLK_RIGHT: return Key::right;
        case SDLK_UP: return Key::up;
        case SDLK_DOWN: return Key::down;
        case SDLK_HOME: return Key::home;
        case SDLK_END: return Key::end;
        default: return std::nullopt;
    }
}

SDL_Window* openWindow() {
    // The stage is drawn in memory and only its changes are sent, so a GPU texture in between would only cost time.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, SDL_getenv("DISPLAY") != nullptr ? "0" : "1");
    // A click that brings the window to the front is a tap, as a touch is on a phone; without this, SDL drops a press
    // that comes within moments of the focus, as it does under a window manager that focuses on a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    keepSdlInputMethodOut();
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_Rect screen;
    if (!started || SDL_GetDisplayUsableBounds(0, &screen) != 0) {
        throw std::runtime_error("There is no display to open a window on.");
    }

    constexpr double SHARE_OF_SCREEN = 0.92;
    const double scale = SHARE_OF_SCREEN * std::min(screen.w / Stage::WIDTH, screen.h / Stage::HEIGHT);
    const int unit = std::max(20, toInt(scale * Stage::WIDTH / 9));
    SDL_Window* window = SDL_CreateWindow("Gorvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 9 * unit,
                                          16 * unit, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) throw std::runtime_error(cat("The window could not be opened: ", SDL_GetError(), "."));
    SDL_SetWindowMinimumSize(window, 180, 320);
    return window;
}

void edit(const std::function<void(InputField&)>& change) {
    if (InputField* field = Stage::focus()) Loop::runEvent([&] { change(*field); });
}

/// Of the window system's own events, only keys, for the input method, and changes of what others cover are wanted.
int keepWanted(void* /*unused*/, SDL_Event* event) {
    if (event->type != SDL_SYSWMEVENT) return 1;
    const SDL_SysWMmsg& message = *event->syswm.msg;
    return InputMethod::isKey(message) || Visibility::covered(message) ? 1 : 0;
}

void fire(const Signal<>& signal) {
    Loop::runEvent([&] { signal.update(); });
}

}  // namespace

struct Window::State : Lifetime {
    double realNow() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    int msToSleep() const {
        const auto deadline = Loop::nextWake(!unseen());
        return deadline ? toInt(std::clamp(std::ceil(*deadline - realNow()), 0.0, 60'000.0)) : -1;
    }

    /// Gives the number of rectangles sent to the screen.
    int show() {
        int shown = 0;
        try {
            if (std::exchange(drawing_due, false)) shown = present();
        } catch (...) {
            Loop::fault(whatWasThrown());
        }
        followFocus();
        return shown;
    }

    void handle(const SDL_Event& event) {
        // What the player does is drawn at once; what a timer or an answer does, in the frame that follows it.
        drawing_due = true;
        unsettle();
        // A click waits for the keys typed before it while the input method has them.
        const bool mouse = event.type >= SDL_MOUSEMOTION && event.type <= SDL_MOUSEWHEEL;
        if (mouse && ime && (ime->awaiting() || !held_clicks.empty())) return held_clicks.push_back(event);
        const bool left = event.button.button == SDL_BUTTON_LEFT;
        switch (event.type) {
            case SDL_QUIT: return Loop::quit();
            case SDL_MOUSEBUTTONDOWN: return left ? Stage::press(onStage(event.button.x, event.button.y)) : void();
            case SDL_MOUSEBUTTONUP: return left ? Stage::release(onStage(event.button.x, event.button.y)) : void();
            case SDL_MOUSEMOTION: return Stage::move(onStage(event.motion.x, event.motion.y));
            case SDL_KEYDOWN:
            case SDL_KEYUP: return ime_took_key ? void() : handleKey(event.key);
            case SDL_TEXTINPUT:
                return ime_took_key ? void() : edit([&](InputField& field) { field.insert(event.text.text); });
            case SDL_TEXTEDITING: return edit([&](InputField& field) { field.compose(event.edit.text); });
            case SDL_WINDOWEVENT: return handleWindow(event.window.event);
            case SDL_SYSWMEVENT: return handleWindowSystem(*event.syswm.msg);
            default: return event.type == ime_event && ime ? takeFromInputMethod() : void();
        }
    }

    void takeFromInputMethod() {
        apply(ime->take());
        releaseClicks();
    }

    void releaseClicks() {
        if (ime->awaiting()) return;
        for (const SDL_Event& click : std::exchange(held_clicks, {})) handle(click);
    }

    /// A key goes to the input method first, while a field has the focus; SDL's events for it follow this one.
    void handleWindowSystem(const SDL_SysWMmsg& message) {
        if (const std::optional<bool> now_covered = Visibility::covered(message)) {
            // What changed meanwhile is shown whole when the window comes back into view.
            if (!*now_covered && covered) exposed = true;
            covered = *now_covered;
            Stage::setSeen(!unseen());
            return;
        }
        ime_took_key = false;
        if (!ime || !InputMethod::isKey(message)) return;
        followInputMethod();
        if (Stage::focus() == nullptr) return;
        InputMethod::Answer answer = ime->filterKey(message);
        ime_took_key = answer.taken;
        apply(answer.actions);
        releaseClicks();
    }

    /// What the input method commits, composes and hands back acts on the field as if typed, in the order given.
    static void apply(const std::vector<InputMethod::Action>& actions) {
        for (const InputMethod::Action& action : actions) {
            switch (action.kind) {
                case InputMethod::Action::Kind::commit:
                    edit([&](InputField& field) { field.insert(action.text); });
                    break;
                case InputMethod::Action::Kind::compose:
                    edit([&](InputField& field) { field.compose(action.text); });
                    break;
                case InputMethod::Action::Kind::key:
                    handleKey(action.keyEvent());
                    if (const std::string text = action.typedText(); !text.empty()) {
                        edit([&](InputField& field) { field.insert(text); });
                    }
                    break;
            }
        }
    }

    /// The input method has the focus while a field has it. A composition that the field no longer shows, because
    /// the field committed it on losing the focus or its text was replaced, is dropped by the input method too.
    void followInputMethod() const {
        const InputField* field = Stage::focus();
        if (ime->composing() && (field == nullptr || !field->composing())) ime->reset();
        ime->focus(field != nullptr && active);
    }

    static void handleKey(const SDL_KeyboardEvent& event) {
        const bool down = event.type == SDL_KEYDOWN;
        const bool control = down && (event.keysym.mod & KMOD_CTRL) != 0;
        if (control && event.keysym.sym == SDLK_v) {
            const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
            return edit([&](InputField& field) { field.insert(text.get()); });
        }
        if (control && event.keysym.sym == SDLK_a) return edit([](InputField& field) { field.selectAll(); });
        const auto key = keyOf(event.keysym.sym);
        if (!key || (*key == Key::back && event.repeat != 0)) return;
        if (down) edit([&](InputField& field) { field.press(*key); });
        Loop::runEvent([&] { (down ? Application::key_down : Application::key_up).updateWithParam(*key); });
    }

    void handleWindow(int what) {
        if (what == SDL_WINDOWEVENT_FOCUS_GAINED && !std::exchange(active, true)) fire(Application::activated);
        if (what == SDL_WINDOWEVENT_FOCUS_LOST && std::exchange(active, false)) fire(Application::deactivated);
        if (what == SDL_WINDOWEVENT_EXPOSED || what == SDL_WINDOWEVENT_SIZE_CHANGED) exposed = true;
        // Nothing is drawn while nobody can see it (see `unseen`).
        if (what == SDL_WINDOWEVENT_HIDDEN || what == SDL_WINDOWEVENT_MINIMIZED) hidden = true;
        if (what == SDL_WINDOWEVENT_SHOWN || what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_MAXIMIZED) {
            hidden = false;
            exposed = true;
        }
        Stage::setSeen(!unseen());
    }

    /// Hidden, minimised or covered whole: nothing is drawn, and only timers, answers and delayed calls wake it.
    bool unseen() const { return hidden || covered; }

    Point onStage(int x, int y) const { return stage_to_window.inverted().apply(Point{1.0 * x, 1.0 * y}); }

    /// Centres the whole stage in the window. Where the screen is shown straight from the framebuffer's pixels, which
    /// are laid out as the renderer's, the renderer keeps its picture there, so that nothing is copied: it is made
    /// anew for each surface, which holds nothing of what was drawn on the one before.
    void fit(const SDL_Surface& surface) {
        const double fitting = std::min(surface.w / Stage::WIDTH, surface.h / Stage::HEIGHT);
        if (fitting != scale || framebuffer->surfacesMade() != surface_made) {
            surface_made = framebuffer->surfacesMade();
            const Rect picture = Renderer::onDevice(fitting).clip;
            const SDL_Point at{(surface.w - toInt(picture.w)) / 2, (surface.h - toInt(picture.h)) / 2};
            const bool here = framebuffer->shownFromSurface() && surface.format->format == SDL_PIXELFORMAT_RGB888 &&
                              at.x >= 0 && at.y >= 0 && surface.pitch % 4 == 0;
            Renderer::Target target;
            if (here) {
                target = {
                    .pixels = reinterpret_cast<std::uint32_t*>(static_cast<char*>(surface.pixels) +
                                                               static_cast<std::ptrdiff_t>(at.y) * surface.pitch) +
                              at.x,
                    .stride = surface.pitch};
            }
            if (fitting != scale || here || in_place) renderer = std::make_unique<Renderer>(scale = fitting, target);
            in_place = here;
        }
        corner = {(surface.w - renderer->width()) / 2, (surface.h - renderer->height()) / 2};

        int width_in_points = 0;
        SDL_GetWindowSize(window, &width_in_points, nullptr);
        stage_to_window = Matrix::scaling(1.0 * width_in_points / surface.w) * Matrix::translation(corner.x, corner.y) *
                          Matrix::scaling(scale);
    }

    /// The window's size, and whether text is being typed, change only with an event, or where the window is asked to
    /// change: until then, what SDL said of them stands.
    void unsettle() {
        fitted = nullptr;
        typing.reset();
    }

    int present() {
        if (unseen()) return 0;
        if (fitted == nullptr) {
            SDL_Surface* now = framebuffer->surface();
            if (now == nullptr) return 0;
            fit(*now);
            fitted = now;
        }
        SDL_Surface* surface = fitted;
        if (std::exchange(Application::redraw_wanted_, false)) renderer->invalidate();
        const std::vector<Rect>& damage = renderer->render(Stage::root());
        if (std::exchange(exposed, false)) {
            if (in_place) {
                // The picture is where the renderer drew it: only what lies around it is blackened.
                fillAround(*surface);
            } else {
                SDL_FillRect(surface, nullptr, 0);
                copy({0, 0, 1.0 * renderer->width(), 1.0 * renderer->height()}, *surface);
            }
            const SDL_Rect whole{0, 0, surface->w, surface->h};
            framebuffer->show({&whole, 1});
            return 1;
        }
        if (damage.empty()) return 0;
        rects.clear();
        for (const Rect& rect : damage) rects.push_back(in_place ? onWindow(rect) : copy(rect, *surface));
        framebuffer->show(rects);
        return static_cast<int>(rects.size());
    }

    /// Where a rectangle of the picture is in the window.
    SDL_Rect onWindow(const Rect& rect) const {
        return {toInt(rect.x) + corner.x, toInt(rect.y) + corner.y, toInt(rect.w), toInt(rect.h)};
    }

    void fillAround(SDL_Surface& surface) const {
        const int right = corner.x + renderer->width();
        const int bottom = corner.y + renderer->height();
        const std::array<SDL_Rect, 4> around{{{0, 0, surface.w, corner.y},
                                              {0, bottom, surface.w, surface.h - bottom},
                                              {0, corner.y, corner.x, renderer->height()},
                                              {right, corner.y, surface.w - right, renderer->height()}}};
        SDL_FillRects(&surface, around.data(), static_cast<int>(around.size()), 0);
    }

    SDL_Rect copy(const Rect& from, const SDL_Surface& surface) const {
        const SDL_Rect to = onWindow(from);
        const std::uint32_t* source = &renderer->pixels()[toInt(from.y * renderer->width() + from.x)];
        char* target =
            static_cast<char*>(surface.pixels) + toInt(to.y * surface.pitch + to.x * surface.format->BytesPerPixel);
        SDL_ConvertPixels(to.w, to.h, SDL_PIXELFORMAT_RGB888, source, renderer->width() * 4, surface.format->format,
                          target, surface.pitch);
        return to;
    }

    /// The input method is on only while a field has the focus, and shows its candidates at the caret.
    void followFocus() {
        if (ime) followInputMethod();
        const InputField* field = Stage::focus();
        if (!typing) typing = SDL_IsTextInputActive() == SDL_TRUE;
        if (field == nullptr) {
            if (*typing) SDL_StopTextInput();
            typing = false;
            return;
        }
        if (!*typing) SDL_StartTextInput();
        typing = true;
        const Rect caret = stage_to_window.apply(field->caretOnStage());
        const SDL_Rect area{toInt(caret.x), toInt(caret.y), toInt(caret.w), toInt(caret.h)};
        return ime ? ime->setCaret(area) : SDL_SetTextInputRect(&area);
    }

    SDL_Window* window = openWindow();
    std::unique_ptr<Framebuffer> framebuffer = Framebuffer::of(window);
    std::unique_ptr<EventWait> waiting = EventWait::of(window);
    /// The loop's clock goes on from where it stands.
    std::chrono::steady_clock::time_point start =
        std::chrono::steady_clock::now() - std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                               std::chrono::duration<double, std::milli>(Loop::now()));
    std::unique_ptr<Renderer> renderer;
    /// The framebuffer's surface, fitted, while nothing may have changed its size; else nothing.
    SDL_Surface* fitted = nullptr;
    /// Whether SDL takes text, while nothing but the window has changed it; else unknown.
    std::optional<bool> typing;
    /// Sent to the screen, kept from picture to picture.
    std::vector<SDL_Rect> rects;
    /// Whether the renderer keeps its picture in the framebuffer's surface, and which of the surfaces made that was.
    bool in_place = false;
    std::uint64_t surface_made = 0;
    double scale = 0;
    SDL_Point corner{};
    Matrix stage_to_window;
    bool exposed = true;
    bool active = true;
    bool hidden = false;
    bool covered = false;
    /// Set in each of the loop's frames and by the player's input: the times to draw.
    bool drawing_due = true;
    /// Of the input method, when it has something to say.
    std::uint32_t ime_event = SDL_RegisterEvents(1);
    std::unique_ptr<InputMethod> ime = InputMethod::connect(window, [this] {
        SDL_Event news{.type = ime_event};
        SDL_PushEvent(&news);
        waiting->wake();
    });
    /// The input method took the key whose SDL events come next.
    bool ime_took_key = false;
    std::deque<SDL_Event> held_clicks;
};

Window::Window() : state_(std::make_unique<State>()) {
    Application::has_window_ = true;
    // Where the window system tells whether others cover the window, its messages come as SDL's events.
    const bool watching_cover = Visibility::watch(state_->window);
    if (state_->ime || watching_cover) {
        SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
        SDL_SetEventFilter(keepWanted, nullptr);
    }
    Loop::setWaker([waiting = state_->waiting.get()] { waiting->wake(); });
    Loop::onFrame().register_({state_.get(), [state = state_.get()] { state->drawing_due = true; }});
}

Window::~Window() {
    state_->ime.reset();
    Loop::setWaker({});
    Application::has_window_ = false;
    Stage::setSeen(true);
    // It may keep its picture in the framebuffer's memory.
    state_->renderer.reset();
    state_->framebuffer.reset();
    SDL_DestroyWindow(state_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::run() {
    Loop::requestFrame();
    while (!Loop::quitting()) {
        state_->show();
        SDL_Event event;
        bool more = state_->waiting->wait(event, state_->msToSleep());
        Loop::advanceTo(state_->realNow());
        for (; more && !Loop::quitting(); more = state_->waiting->next(event)) state_->handle(event);
    }
    fire(Application::exiting);
}

int Window::turn() {
    const int shown = state_->show();
    SDL_Event event;
    for (bool more = state_->waiting->wait(event, 0); more && !Loop::quitting(); more = state_->waiting->next(event)) {
        state_->handle(event);
    }
    return shown;
}

std::optional<double> Window::nextWake() const {
    return Loop::nextWake(!state_->unseen());
}

void Window::setShown(bool shown) {
    (shown ? SDL_ShowWindow : SDL_HideWindow)(state_->window);
    state_->unsettle();
}

void Window::setSize(int width, int height) {
    SDL_SetWindowSize(state_->window, width, height);
    state_->unsettle();
}

}  // namespace gorvane
