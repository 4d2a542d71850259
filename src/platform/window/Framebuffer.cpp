#include "platform/window/Framebuffer.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/socket.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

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

/// A connection to the X server of the framebuffer's own, over which only its requests go, each written straight to
/// the socket. Through Xlib, each showing would take Xlib's and XCB's locks, look up the extension, and have XCB poll
/// the connection before writing: on an idle window a showing is the one request of a wake, and that poll alone a
/// fifth of what sending it costs. XCB opens it and sets it up; from then on XCB neither writes nor reads it, and the
/// few replies that it needs later, when the memory is made anew, are read here.
class OwnConnection {
public:
    /// Where the server speaks shared memory and makes a context for the window; else nothing.
    static std::unique_ptr<OwnConnection> open(Display* display, ::Window window) {
        int screen = 0;
        auto own = std::unique_ptr<OwnConnection>(new OwnConnection(xcb_connect(DisplayString(display), &screen)));
        xcb_connection_t* connection = own->connection_;
        if (xcb_connection_has_error(connection) != 0) return nullptr;
        const xcb_query_extension_reply_t* shm = xcb_get_extension_data(connection, &xcb_shm_id);
        if (shm == nullptr || shm->present == 0) return nullptr;
        own->major_ = shm->major_opcode;
        own->window_ = window;
        own->gc_ = xcb_generate_id(connection);
        // Reused: the server lets go of it with each detach.
        own->segment_ = xcb_generate_id(connection);
        const std::uint32_t no_exposures = 0;
        const xcb_void_cookie_t made =
            xcb_create_gc_checked(connection, own->gc_, window, XCB_GC_GRAPHICS_EXPOSURES, &no_exposures);
        if (!none(xcb_request_check(connection, made))) return nullptr;
        // Its sequence number is the last that XCB gave: the requests written here count on from it.
        const xcb_get_input_focus_cookie_t last = xcb_get_input_focus(connection);
        if (none(xcb_get_input_focus_reply(connection, last, nullptr))) return nullptr;
        own->sent_ = last.sequence;
        own->fd_ = xcb_get_file_descriptor(connection);
        return own;
    }

    OwnConnection(const OwnConnection&) = delete;
    OwnConnection& operator=(const OwnConnection&) = delete;
    ~OwnConnection() { xcb_disconnect(connection_); }

    /// Whether the server took the memory.
    bool attach(int shmid) {
        const xcb_shm_attach_request_t attach{.major_opcode = major_,
                                              .minor_opcode = XCB_SHM_ATTACH,
                                              .length = sizeof(xcb_shm_attach_request_t) / 4,
                                              .shmseg = segment_,
                                              .shmid = static_cast<std::uint32_t>(shmid),
                                              .read_only = 0,
                                              .pad0 = {}};
        const std::uint16_t attached = next();
        return write(&attach, sizeof attach) && roundTrip(attached);
    }

    /// Returns once the server has read all that was shown from the memory.
    void detach() {
        const xcb_shm_detach_request_t detach{.major_opcode = major_,
                                              .minor_opcode = XCB_SHM_DETACH,
                                              .length = sizeof(xcb_shm_detach_request_t) / 4,
                                              .shmseg = segment_};
        next();
        if (write(&detach, sizeof detach)) roundTrip(std::nullopt);
    }

    /// Shows these rectangles of the memory, each where it is in the window.
    void put(const XImage& image, std::span<const SDL_Rect> rects) {
        requests_.clear();
        for (const SDL_Rect& rect : rects) {
            const auto unsigned16 = [](int value) { return static_cast<std::uint16_t>(value); };
            requests_.push_back({.major_opcode = major_,
                                 .minor_opcode = XCB_SHM_PUT_IMAGE,
                                 .length = sizeof(xcb_shm_put_image_request_t) / 4,
                                 .drawable = window_,
                                 .gc = gc_,
                                 .total_width = unsigned16(image.width),
                                 .total_height = unsigned16(image.height),
                                 .src_x = unsigned16(rect.x),
                                 .src_y = unsigned16(rect.y),
                                 .src_width = unsigned16(rect.w),
                                 .src_height = unsigned16(rect.h),
                                 .dst_x = static_cast<std::int16_t>(rect.x),
                                 .dst_y = static_cast<std::int16_t>(rect.y),
                                 .depth = static_cast<std::uint8_t>(image.depth),
                                 .format = XCB_IMAGE_FORMAT_Z_PIXMAP,
                                 .send_event = 0,
                                 .pad0 = 0,
                                 .shmseg = segment_,
                                 .offset = 0});
            next();
        }
        write(requests_.data(), requests_.size() * sizeof(xcb_shm_put_image_request_t));
        // None of these is answered; only an error would come, and what came is read now and then, so that it never
        // fills the connection.
        if (++puts_ % READ_EVERY == 0) readWhatCame();
    }

private:
    explicit OwnConnection(xcb_connection_t* connection) : connection_(connection) {}

    /// Whether XCB gave nothing; frees what it gave.
    template <typename Given>
    static bool none(Given* given) {
        std::free(given);  // NOLINT(cppcoreguidelines-no-malloc): XCB's own
        return given == nullptr;
    }

    /// The sequence number of the request about to be written, as the server counts them.
    std::uint16_t next() { return static_cast<std::uint16_t>(++sent_); }

    void waitFor(short events) const {
        pollfd ready{.fd = fd_, .events = events, .revents = 0};
        poll(&ready, 1, -1);
    }

    /// Moves all of `size` bytes with `step`, a send or a receive that moves some of them from where it is given,
    /// waiting for the socket whenever it takes or gives nothing yet.
    template <typename Step>
    bool whole(std::size_t size, short events, const Step& step) const {
        for (std::size_t done = 0; done < size;) {
            const ssize_t moved = step(done, size - done);
            if (moved < 0 && (errno == EINTR || errno == EAGAIN)) {
                if (errno == EAGAIN) waitFor(events);
                continue;
            }
            if (moved <= 0) return false;
            done += static_cast<std::size_t>(moved);
        }
        return true;
    }

    bool write(const void* data, std::size_t size) const {
        const auto* bytes = static_cast<const char*>(data);
        return whole(size, POLLOUT,
                     [&](std::size_t done, std::size_t left) { return send(fd_, bytes + done, left, MSG_NOSIGNAL); });
    }

    bool read(void* data, std::size_t size) const {
        auto* bytes = static_cast<char*>(data);
        return whole(size, POLLIN,
                     [&](std::size_t done, std::size_t left) { return recv(fd_, bytes + done, left, 0); });
    }

    /// Reads, without waiting, what the server sent unasked: errors and events, all of one size.
    void readWhatCame() {
        std::array<std::uint8_t, 64 * PACKET> sink{};
        for (ssize_t got = 0; (got = recv(fd_, sink.data(), sink.size(), MSG_DONTWAIT)) > 0;) {
            into_packet_ = (into_packet_ + static_cast<std::size_t>(got)) % PACKET;
        }
    }

    /// Asks for a reply and reads up to it; whether no error came meanwhile for the request of that sequence number.
    bool roundTrip(std::optional<std::uint16_t> checked) {
        const xcb_get_input_focus_request_t focus{.major_opcode = XCB_GET_INPUT_FOCUS, .pad0 = 0, .length = 1};
        const std::uint16_t asked = next();
        if (!write(&focus, sizeof focus)) return false;
        std::array<std::uint8_t, PACKET> packet{};
        if (into_packet_ > 0 && !read(packet.data(), PACKET - std::exchange(into_packet_, 0))) return false;
        for (bool fine = true;;) {
            if (!read(packet.data(), packet.size())) return false;
            xcb_generic_reply_t header{};
            std::memcpy(&header, packet.data(), sizeof header);
            if (header.response_type == 0 && header.sequence == checked) fine = false;
            // Only replies, and events of the kind that XCB calls generic, run on past the packet.
            const bool longer = header.response_type == 1 || header.response_type == XCB_GE_GENERIC;
            for (std::size_t more = longer ? std::size_t{header.length} * 4 : 0; more > 0;) {
                const std::size_t part = std::min(more, packet.size());
                if (!read(packet.data(), part)) return false;
                more -= part;
            }
            if (header.response_type == 1 && header.sequence == asked) return fine;
        }
    }

    static constexpr std::size_t PACKET = 32;
    static constexpr std::uint64_t READ_EVERY = 1024;

    xcb_connection_t* connection_;
    int fd_ = -1;
    std::uint8_t major_ = 0;
    xcb_window_t window_ = 0;
    xcb_gcontext_t gc_ = 0;
    xcb_shm_seg_t segment_ = 0;
    std::uint32_t sent_ = 0;
    std::uint64_t puts_ = 0;
    /// How far into a packet what was last read without waiting ended.
    std::size_t into_packet_ = 0;
    std::vector<xcb_shm_put_image_request_t> requests_;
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
        : own_(OwnConnection::open(display, xwindow)),
          window_(window),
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

        if (own_ != nullptr) {
            attached_ = own_->attach(shared_.shmid);
        } else {
            attached_ = attachThroughXlib();
        }
        if (!attached_) return false;

        surface_ = SDL_CreateRGBSurfaceWithFormatFrom(image_->data, width, height, 32, image_->bytes_per_line,
                                                      SDL_PIXELFORMAT_RGB888);
        // New memory, all zeros: black.
        ++surfaces_made_;
        return surface_ != nullptr;
    }

    bool attachThroughXlib() {
        attach_failed = false;
        XSync(display_, False);
        const auto before = XSetErrorHandler(&noteAttachFailed);
        const bool attached = XShmAttach(display_, &shared_) != 0;
        XSync(display_, False);
        XSetErrorHandler(before);
        return attached && !attach_failed;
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
        shown_.clear();
        for (const SDL_Rect& rect : rects) {
            const SDL_Rect inside{0, 0, surface_->w, surface_->h};
            SDL_Rect shown;
            if (SDL_IntersectRect(&rect, &inside, &shown) == SDL_TRUE) shown_.push_back(shown);
        }
        if (own_ != nullptr) return own_->put(*image_, shown_);
        for (const SDL_Rect& shown : shown_) {
            XShmPutImage(display_, xwindow_, gc_, image_, shown.x, shown.y, shown.x, shown.y, shown.w, shown.h, False);
        }
        // Sent with whatever else waits to go, when the window next waits for events: a flush of its own would read
        // the connection twice more after each picture, for nothing.
    }

private:
    void release() {
        if (surface_ != nullptr) SDL_FreeSurface(std::exchange(surface_, nullptr));
        if (attached_ && own_ != nullptr) {
            own_->detach();
        } else if (attached_) {
            XShmDetach(display_, &shared_);
            // The server may still be reading what was sent.
            XSync(display_, False);
        }
        attached_ = false;
        if (shared_.shmaddr != nullptr) shmdt(std::exchange(shared_.shmaddr, nullptr));
        if (image_ != nullptr) {
            // A macro, which names its argument twice.
            XImage* const image = std::exchange(image_, nullptr);
            image->data = nullptr;
            XDestroyImage(image);
        }
    }

    std::unique_ptr<OwnConnection> own_;
    std::vector<SDL_Rect> shown_;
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
