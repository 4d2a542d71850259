/*
 * Covers the default screen with a black window, held over its own connection to the X server
 * until destruction. Without a display no link is made, which leaves shown() false and the
 * destructor with nothing to undo.
 */
#include "drive/Cover.h"

#include <X11/Xlib.h>

namespace gorvane {

struct Cover::Link {
    Display* display = nullptr;
    ::Window window = 0;
};

Cover::Cover() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return;
    const int screen = DefaultScreen(display);
    XSetWindowAttributes attributes{};
    // A window manager leaves such a window alone, so the size and place given here stand.
    attributes.override_redirect = True;
    attributes.background_pixel = BlackPixel(display, screen);
    const ::Window window = XCreateWindow(display, RootWindow(display, screen), 0, 0, DisplayWidth(display, screen),
                                          DisplayHeight(display, screen), 0, CopyFromParent, InputOutput,
                                          CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(display, window);
    // Once the server has answered, it has told the windows below what they lost.
    XSync(display, False);
    link_ = std::make_unique<Link>(Link{display, window});
}

Cover::~Cover() {
    if (!link_) return;
    XDestroyWindow(link_->display, link_->window);
    XCloseDisplay(link_->display);
}

}  // namespace gorvane
