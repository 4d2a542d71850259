#include "platform/window/Framebuffer.h"

#include <cstdint>
#include <utility>

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

namespace gorvane {
namespace {

/// SDL's own: it waits after each showing until the X server has shown it.
class WindowSurface final : public Framebuffer {
public:
    explicit WindowSurface(SDL_Window* window) : window_(window) {}

    SDL_Surface* surface() override { return SDL_GetWindowSurface(window_); }
    bool shownFromSurface() const override { return false; }
    std::uint64_t surfacesMade() const override { return 0; }

    void show(std::span<const SDL_Rect> rects) override {
        SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
    }

private:
    SDL_Window* window_;
};

bool attach_failed = false;

int noteAttachFailed(Display* /*unused*/, XErrorEvent* /*unused*/) {
    attach_failed = true;
    return 0;
}

/// Memory that the X server reads the window's pixels from, and that the renderer draws its picture into. A showing is
/// only sent: the server reads the pixels when it comes to it, and the next picture may already be drawn into them by
/// then, whole or in part, which at worst shows that newer picture, or some of it, a moment early, as the rectangles
/// it changes are sent after it anyway. Not waiting for the server spares a round trip to it after each picture.
class SharedWithServer final : public Framebuffer {
public:
    SharedWithServer(SDL_Window* window, Display* display, ::Window xwindow, const XWindowAttributes& attributes)
        : window_(window),
          display_(display),
          xwindow_(xwindow),
          visual_(attributes.visual),
          depth_(attributes.depth),
          gc_(XCreateGC(display, xwindow, 0, nullptr)) {}

    SharedWithServer(const SharedWithServer&) = delete;
    SharedWithServer& operator=(const SharedWithServer&) = delete;

    ~SharedWithServer() override {
        release();
        XFreeGC(display_, gc_);
    }

    /// Whether the server takes pixels from memory shared with it: not over a network, nor where it refuses.
    bool make(int width, int height) {
        release();
        image_ = XShmCreateImage(display_, visual_, depth_, ZPixmap, nullptr, &shared_, width, height);
        const int native_order = SDL_BYTEORDER == SDL_LIL_ENDIAN ? LSBFirst : MSBFirst;
        if (image_ == nullptr || image_->bits_per_pixel != 32 || image_->byte_order != native_order) return false;
        shared_.shmid =
            shmget(IPC_PRIVATE, static_cast<std::size_t>(image_->bytes_per_line) * height, IPC_CREAT | 0600);
        if (shared_.shmid < 0) return false;
        void* memory = shmat(shared_.shmid, nullptr, 0);
        // Gone once both sides let go of it, whatever ends the process.
        shmctl(shared_.shmid, IPC_RMID, nullptr);
        if (reinterpret_cast<std::intptr_t>(memory) == -1) return false;
        shared_.shmaddr = image_->data = static_cast<char*>(memory);
        shared_.readOnly = False;

        attach_failed = false;
        XSync(display_, False);
        const auto before = XSetErrorHandler(&noteAttachFailed);
        attached_ = XShmAttach(display_, &shared_) != 0;
        XSync(display_, False);
        XSetErrorHandler(before);
        attached_ = attached_ && !attach_failed;
        if (!attached_) return false;

        surface_ = SDL_CreateRGBSurfaceWithFormatFrom(image_->data, width, height, 32, image_->bytes_per_line,
                                                      SDL_PIXELFORMAT_RGB888);
        // New memory, all zeros: black.
        ++surfaces_made_;
        return surface_ != nullptr;
    }

    SDL_Surface* surface() override {
        int width = 0;
        int height = 0;
        SDL_GetWindowSizeInPixels(window_, &width, &height);
        if (width <= 0 || height <= 0) return nullptr;
        if (surface_ != nullptr && surface_->w == width && surface_->h == height) return surface_;
        return make(width, height) ? surface_ : nullptr;
    }

    bool shownFromSurface() const override { return true; }
    std::uint64_t surfacesMade() const override { return surfaces_made_; }

    void show(std::span<const SDL_Rect> rects) override {
        if (surface_ == nullptr) return;
        for (const SDL_Rect& rect : rects) {
            const SDL_Rect inside{0, 0, surface_->w, surface_->h};
            SDL_Rect shown;
            if (SDL_IntersectRect(&rect, &inside, &shown) != SDL_TRUE) continue;
            XShmPutImage(display_, xwindow_, gc_, image_, shown.x, shown.y, shown.x, shown.y, shown.w, shown.h, False);
        }
        // Sent with whatever else waits to go, when the window next waits for events: a flush of its own would read
        // the connection twice more after each picture, for nothing.
    }

private:
    void release() {
        if (surface_ != nullptr) SDL_FreeSurface(std::exchange(surface_, nullptr));
        if (attached_) {
            XShmDetach(display_, &shared_);
            // The server may still be reading what was sent.
            XSync(display_, False);
            attached_ = false;
        }
        if (shared_.shmaddr != nullptr) shmdt(std::exchange(shared_.shmaddr, nullptr));
        if (image_ != nullptr) {
            // A macro, which names its argument twice.
            XImage* const image = std::exchange(image_, nullptr);
            image->data = nullptr;
            XDestroyImage(image);
        }
    }

    SDL_Window* window_;
    Display* display_;
    ::Window xwindow_;
    Visual* visual_;
    int depth_;
    GC gc_;
    XShmSegmentInfo shared_{};
    XImage* image_ = nullptr;
    bool attached_ = false;
    SDL_Surface* surface_ = nullptr;
    std::uint64_t surfaces_made_ = 0;
};

/// The X server's pixels for the window, where they are laid out as the renderer's are: 8 bits of red, green and
/// blue in a 32-bit word, the highest byte unused.
std::unique_ptr<Framebuffer> sharedWithServer(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return nullptr;
    Display* display = info.info.x11.display;
    if (XShmQueryExtension(display) == False) return nullptr;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, info.info.x11.window, &attributes) == 0) return nullptr;
    const Visual& visual = *attributes.visual;
    if (attributes.depth != 24 || visual.red_mask != 0xff0000 || visual.green_mask != 0xff00 ||
        visual.blue_mask != 0xff) {
        return nullptr;
    }
    auto shared = std::make_unique<SharedWithServer>(window, display, info.info.x11.window, attributes);
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(window, &width, &height);
    return shared->make(width, height) ? std::move(shared) : nullptr;
}

}  // namespace

std::unique_ptr<Framebuffer> Framebuffer::of(SDL_Window* window) {
    if (auto shared = sharedWithServer(window)) return shared;
    return std::make_unique<WindowSurface>(window);
}

}  // namespace gorvane
