#include "platform/render/Picture.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <SDL_image.h>

#include "platform/render/BoundedReading.h"
#include "platform/render/Canvas.h"
#include "platform/render/Hash.h"
#include "platform/render/PictureRoom.h"

namespace gorvane {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr int LARGEST_SIDE = 8192;
/// Seven times the largest art that the game shows, and still a small part of a phone's memory when decoded.
constexpr long LARGEST_AREA = 2048L * 2048;
/// Of a progressive JPEG, each of which costs a pass over the whole picture. Encoders write ten or so.
constexpr long MOST_SCANS = 64;

/// The big-endian number in that many bytes from the start.
std::size_t bigEndian(std::string_view bytes, std::size_t count) {
    std::size_t number = 0;
    for (const unsigned char byte : bytes.substr(0, count)) number = number << 8 | byte;
    return number;
}

/// Whether the chunks lead to the closing one without running past the bytes.
bool isWholePng(std::string_view bytes) {
    constexpr std::size_t SIGNATURE = 8;
    constexpr std::size_t CHUNK_FRAME = 12;
    if (!bytes.starts_with("\x89PNG")) return false;
    for (std::size_t at = SIGNATURE; at + CHUNK_FRAME <= bytes.size();) {
        if (bytes.substr(at + 4, 4) == "IEND") return true;
        at += CHUNK_FRAME + bigEndian(bytes.substr(at), 4);
    }
    return false;
}

/// The header chunk comes first, after the signature: its length and name, then the width and the height.
std::optional<PictureSize> pngSize(std::string_view bytes) {
    constexpr std::size_t NAME = 12, WIDTH = 16, HEIGHT = 20;
    if (bytes.size() < HEIGHT + 4 || bytes.substr(NAME, 4) != "IHDR") return std::nullopt;
    return PictureSize{static_cast<long>(bigEndian(bytes.substr(WIDTH), 4)),
                       static_cast<long>(bigEndian(bytes.substr(HEIGHT), 4))};
}

/// Calls `visit(marker, at)` for each marker segment from the start on, and past the first scan for those between the
/// scans, until it returns false, or the end of the picture or of the bytes. Outside the scans, junk ends the walk.
template <class Visit>
void walkJpeg(std::string_view bytes, Visit visit) {
    constexpr unsigned char START_OF_SCAN = 0xDA, END = 0xD9, STUFFED = 0x00, FILL = 0xFF;
    const auto stands_alone = [](unsigned char marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8); };
    bool in_scan = false;
    for (std::size_t at = 2; at + 4 <= bytes.size();) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) {
            if (!in_scan) return;
            at = bytes.find('\xFF', at);
            if (at == std::string_view::npos) return;
            continue;
        }
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == END) return;
        if (marker == FILL) {
            ++at;
        } else if (marker == STUFFED || stands_alone(marker)) {
            at += 2;
        } else {
            if (!visit(marker, at)) return;
            in_scan = in_scan || marker == START_OF_SCAN;
            at += 2 + bigEndian(bytes.substr(at + 2), 2);
        }
    }
}

/// The first start of a frame holds the height and then the width; it must come before the first scan.
std::optional<PictureSize> jpegSize(std::string_view bytes) {
    constexpr unsigned char START_OF_SCAN = 0xDA;
    constexpr std::size_t HEIGHT = 5, WIDTH = 7;
    const auto starts_frame = [](unsigned char marker) {
        return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    };
    std::optional<PictureSize> size;
    walkJpeg(bytes, [&](unsigned char marker, std::size_t at) {
        if (marker == START_OF_SCAN || !starts_frame(marker)) return marker != START_OF_SCAN;
        if (at + WIDTH + 2 <= bytes.size()) {
            size = PictureSize{static_cast<long>(bigEndian(bytes.substr(at + WIDTH), 2)),
                               static_cast<long>(bigEndian(bytes.substr(at + HEIGHT), 2))};
        }
        return false;
    });
    return size;
}

/// A progressive JPEG is gone over whole once for each of its scans, however few bytes a scan takes; the count stops
/// past the most that is decoded.
long jpegScans(std::string_view bytes) {
    constexpr unsigned char START_OF_SCAN = 0xDA;
    long scans = 0;
    walkJpeg(bytes, [&](unsigned char marker, std::size_t) {
        scans += marker == START_OF_SCAN ? 1 : 0;
        return scans <= MOST_SCANS;
    });
    return scans;
}

Surface load(std::string_view bytes, const std::atomic<bool>* dropped) {
    // The decoder may never return from a PNG that was cut off, and would fill in the missing rest of a JPEG.
    const bool png = isWholePng(bytes);
    const bool whole_jpeg = bytes.starts_with("\xFF\xD8") && bytes.rfind("\xFF\xD9") != std::string_view::npos &&
                            bytes.rfind("\xFF\xD9") > bytes.rfind("\xFF\xDA");
    if (!png && !whole_jpeg) return {nullptr, SDL_FreeSurface};
    if (!png && jpegScans(bytes) > MOST_SCANS) return {nullptr, SDL_FreeSurface};
    BoundedReading reading(bytes, dropped);
    const Stream stream = reading.stream();
    if (!stream) return {nullptr, SDL_FreeSurface};
    Surface loaded(png ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()), SDL_FreeSurface);
    // A JPEG whose bytes ran dry is decoded all the same, its rest filled in, and must not be kept.
    if (reading.stopped()) loaded.reset();
    return loaded;
}

/// The same pixels at a fraction of their width and height, each the average of those that it stands for.
std::unique_ptr<Canvas> shrunk(std::unique_ptr<Canvas> pixels, int times) {
    if (times == 1) return pixels;
    auto smaller = std::make_unique<Canvas>(std::max(1, pixels->width / times), std::max(1, pixels->height / times));
    cairo_scale(smaller->cr, static_cast<double>(smaller->width) / pixels->width,
                static_cast<double>(smaller->height) / pixels->height);
    cairo_set_source_surface(smaller->cr, pixels->surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(smaller->cr), CAIRO_FILTER_GOOD);
    cairo_paint(smaller->cr);
    cairo_surface_flush(smaller->surface);
    return smaller;
}

std::string encodeJpeg(const Canvas& canvas) {
    constexpr int QUALITY = 90;
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(canvas.pixels().data(), canvas.width, canvas.height, 32,
                                                             canvas.width * 4, SDL_PIXELFORMAT_RGB888),
                          SDL_FreeSurface);
    std::string bytes(canvas.pixels().size_bytes() + 4096, '\0');
    const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    IMG_SaveJPG_RW(surface.get(), stream.get(), 0, QUALITY);
    return bytes.substr(0, SDL_RWtell(stream.get()));
}

}  // namespace

std::optional<PictureSize> Picture::measure(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1A\n")) return pngSize(bytes);
    if (bytes.starts_with("\xFF\xD8")) return jpegSize(bytes);
    return std::nullopt;
}

bool Picture::fits(const PictureSize& size) {
    return size.width > 0 && size.height > 0 && size.width <= LARGEST_SIDE && size.height <= LARGEST_SIDE &&
           size.width * size.height <= LARGEST_AREA;
}

DrawingPtr Picture::decode(std::string_view bytes, const std::atomic<bool>* dropped) {
    // The decoder takes the memory for every pixel that the header claims before it reads the first, so the claim is
    // checked first, and what was decoded must be what was claimed.
    const auto claimed = measure(bytes);
    if (!claimed || !fits(*claimed)) return nullptr;
    const PictureRoom room(*claimed);
    if (room.times() == 0) return nullptr;
    const Surface loaded = load(bytes, dropped);
    if (!loaded || loaded->w != claimed->width || loaded->h != claimed->height) return nullptr;

    // Copied straight into the pixels, whatever the decoder's format, and premultiplied there.
    auto pixels = std::make_unique<Canvas>(loaded->w, loaded->h);
    const Surface into(SDL_CreateRGBSurfaceWithFormatFrom(pixels->pixels().data(), pixels->width, pixels->height, 32,
                                                          pixels->width * 4, SDL_PIXELFORMAT_ARGB8888),
                       SDL_FreeSurface);
    if (!into || SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE) != 0 ||
        SDL_BlitSurface(loaded.get(), nullptr, into.get(), nullptr) != 0) {
        return nullptr;
    }
    SDL_PremultiplyAlpha(into->w, into->h, SDL_PIXELFORMAT_ARGB8888, into->pixels, into->pitch,
                         SDL_PIXELFORMAT_ARGB8888, into->pixels, into->pitch);
    cairo_surface_mark_dirty(pixels->surface);
    return std::make_shared<Picture>(shrunk(std::move(pixels), room.times()), *claimed, Hash(bytes).value());
}

std::size_t Picture::heldBytes() {
    return PictureRoom::held();
}

std::string Picture::encode(const Canvas& canvas, ImageFormat format) {
    if (format == ImageFormat::jpeg) return encodeJpeg(canvas);
    std::string bytes;
    const auto append = [](void* to, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(to)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(canvas.surface, append, &bytes);
    return bytes;
}

Picture::Picture(std::unique_ptr<Canvas> pixels, const PictureSize& size, std::uint64_t hash)
    : pixels_(std::move(pixels)) {
    bounds_ = {0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
    hash_ = hash;
    PictureRoom::hold(pixels_->pixels().size_bytes());
}

Picture::~Picture() {
    PictureRoom::release(pixels_->pixels().size_bytes());
}

void Picture::paint(Canvas& canvas) const {
    cairo_save(canvas.cr);
    cairo_scale(canvas.cr, bounds_.w / pixels_->width, bounds_.h / pixels_->height);
    cairo_set_source_surface(canvas.cr, pixels_->surface, 0, 0);
    cairo_pattern_set_extend(cairo_get_source(canvas.cr), CAIRO_EXTEND_PAD);
    cairo_rectangle(canvas.cr, 0, 0, pixels_->width, pixels_->height);
    cairo_fill(canvas.cr);
    cairo_restore(canvas.cr);
}

}  // namespace gorvane
