/*
 * Finds another process's top-level X window by its _NET_WM_PID property, then sends it mouse
 * events and reads single pixels back. The constructor opens the display and polls until the
 * window exists; later calls share that display and window through Link. Points arrive in stage
 * coordinates and go through inWindow on each call, so a resized window is followed.
 */
#include "ForeignWindow.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <thread>
#include <utility>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/display/Stage.h"

namespace gorvane {
namespace {

std::optional<pid_t> pidOf(Display* display, ::Window window) {
    // True asks only for an atom that exists already. None means that no client has named the
    // property yet, so no window can carry it.
    const Atom property = XInternAtom(display, "_NET_WM_PID", True);
    if (property == None) return std::nullopt;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    std::optional<pid_t> pid;
    // Asks for one item of type CARDINAL. A missing property or another type comes back with a
    // count of 0, which the checks below turn into no pid.
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &left, &data) ==
            Success &&
        data != nullptr && format == 32 && count == 1) {
        // Xlib hands over items of format 32 as longs, even where a long has 64 bits, so the data
        // is read as unsigned long and then narrowed.
        pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
    }
    if (data != nullptr) XFree(data);
    return pid;
}

/// Among the windows at the top of the screen: with no window manager, the game's own.
::Window windowOf(Display* display, pid_t pid) {
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    ::Window found = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) return 0;
    for (unsigned int i = 0; i < count && found == 0; ++i) {
        // A window without a pid gives an empty optional, which equals no pid. The first match
        // ends the loop, and 0 stays as the sign for none.
        if (pidOf(display, children[i]) == pid) found = children[i];
    }
    if (children != nullptr) XFree(children);
    return found;
}

/// Where a point of the stage lies in the window, which the game fills at the largest scale that fits, centred.
std::pair<int, int> inWindow(Display* display, ::Window window, Point on_stage) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    // The smaller ratio fits both sides, and the rest is split evenly into margins. With a stage
    // of 720 x 1280 in a window of 1440 x 1280 the scale is 1 and the side margins are 360, so
    // stage x 100 lies at window x 460.
    const double scale = std::min(attributes.width / Stage::WIDTH, attributes.height / Stage::HEIGHT);
    return {static_cast<int>((attributes.width - Stage::WIDTH * scale) / 2 + on_stage.x * scale),
            static_cast<int>((attributes.height - Stage::HEIGHT * scale) / 2 + on_stage.y * scale)};
}

/// One channel of a pixel, from the bits that its mask picks.
std::uint8_t channel(unsigned long pixel, unsigned long mask) {
    // Without a set bit, countr_zero would give the full width of the type, and shifting by that
    // is undefined.
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    // Stretches the channel to 0 to 255 whatever its width. With mask 0xF800 the shift is 11 and
    // the top value 31, so a channel of 16 gives 16 * 255 / 31 = 131.
    return static_cast<std::uint8_t>(((pixel & mask) >> shift) * 255 / (mask >> shift));
}

}  // namespace

struct ForeignWindow::Link {
    Display* display = nullptr;
    ::Window window = 0;
};

ForeignWindow::ForeignWindow(pid_t pid, double patience_seconds) : link_(std::make_unique<Link>()) {
    link_->display = XOpenDisplay(nullptr);
    if (link_->display == nullptr) throw std::runtime_error("The idle rows need an X display, as under xvfb-run.");
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(patience_seconds);
    // The window is looked for before the clock is checked, so even a patience of 0 gets one look.
    while ((link_->window = windowOf(link_->display, pid)) == 0) {
        if (std::chrono::steady_clock::now() > end) throw std::runtime_error("The game showed no window.");
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
}

ForeignWindow::~ForeignWindow() {
    XCloseDisplay(link_->display);
}

void ForeignWindow::tap(Point on_stage) {
    const auto [x, y] = inWindow(link_->display, link_->window, on_stage);
    // The pointer is really moved, so that the game hears of it as of a player's hand; the press and release are
    // sent to the window alone.
    XWarpPointer(link_->display, None, link_->window, 0, 0, 0, 0, x, y);
    // Waits until the server has handled the pointer's move, so that it comes before the press.
    XSync(link_->display, False);
    for (const int type : {ButtonPress, ButtonRelease}) {
        XEvent event{};
        event.xbutton = {.type = type,
                         .display = link_->display,
                         .window = link_->window,
                         .root = DefaultRootWindow(link_->display),
                         .time = CurrentTime,
                         .x = x,
                         .y = y,
                         .same_screen = True};
        event.xbutton.button = Button1;
        // X gives the state of the buttons just before the event: none held at the press, the
        // first button held at the release.
        event.xbutton.state = type == ButtonRelease ? Button1Mask : 0;
        XSendEvent(link_->display, link_->window, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask,
                   &event);
        XSync(link_->display, False);
        // Holds the button for a tenth of a second, and leaves the same pause after the release.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

ForeignWindow::Colour ForeignWindow::colourAt(Point on_stage) {
    const auto [x, y] = inWindow(link_->display, link_->window, on_stage);
    // The window must be mapped and the point on the screen, or the server answers with a BadMatch
    // error. The image carries the colour masks that channel needs.
    XImage* image = XGetImage(link_->display, link_->window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) throw std::runtime_error("The game's window could not be read.");
    const unsigned long pixel = XGetPixel(image, 0, 0);
    const Colour colour{channel(pixel, image->red_mask), channel(pixel, image->green_mask),
                        channel(pixel, image->blue_mask)};
    XDestroyImage(image);
    return colour;
}

void ForeignWindow::setShown(bool shown) {
    (shown ? XMapWindow : XUnmapWindow)(link_->display, link_->window);
    // The server has carried out the change when this returns; the game may still have to handle
    // its own event.
    XSync(link_->display, False);
}

}  // namespace gorvane
