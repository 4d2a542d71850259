#include "platform/render/Picture.h"

#include <optional>
#include <utility>

#include <SDL_image.h>

#include "platform/render/Canvas.h"
#include "platform/render/Hash.h"

namespace gorvane {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr int LARGEST_SIDE = 8192;
/// Seven times the largest art that the game shows, and still a small part of a phone's memory when decoded.
constexpr long LARGEST_AREA = 2048L * 2048;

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

/// Walks the markers up to the first start of a frame, which holds the height and then the width.
std::optional<PictureSize> jpegSize(std::string_view bytes) {
    constexpr unsigned char START_OF_SCAN = 0xDA;
    constexpr std::size_t HEIGHT = 5, WIDTH = 7;
    const auto starts_frame = [](unsigned char marker) {
        return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    };
    const auto stands_alone = [](unsigned char marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8); };
    for (std::size_t at = 2; at + 4 <= bytes.size();) {
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (static_cast<unsigned char>(bytes[at]) != 0xFF || marker == START_OF_SCAN) return std::nullopt;
        if (marker == 0xFF) {
            ++at;
        } else if (stands_alone(marker)) {
            at += 2;
        } else if (!starts_frame(marker)) {
            at += 2 + bigEndian(bytes.substr(at + 2), 2);
        } else if (at + WIDTH + 2 <= bytes.size()) {
            return PictureSize{static_cast<long>(bigEndian(bytes.substr(at + WIDTH), 2)),
                               static_cast<long>(bigEndian(bytes.substr(at + HEIGHT), 2))};
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

Surface load(std::string_view bytes) {
    // The decoder may never return from a PNG that was cut off, and would fill in the missing rest of a JPEG.
    const bool png = isWholePng(bytes);
    const bool whole_jpeg = bytes.starts_with("\xFF\xD8") && bytes.rfind("\xFF\xD9") != std::string_view::npos &&
                            bytes.rfind("\xFF\xD9") > bytes.rfind("\xFF\xDA");
    if (!png && !whole_jpeg) return {nullptr, SDL_FreeSurface};
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    return {png ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()), SDL_FreeSurface};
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

DrawingPtr Picture::decode(std::string_view bytes) {
    // The decoder takes the memory for every pixel that the header claims before it reads the first, so the claim is
    // checked first, and what was decoded must be what was claimed.
    const auto claimed = measure(bytes);
    if (!claimed || !fits(*claimed)) return nullptr;
    const Surface loaded = load(bytes);
    if (!loaded || loaded->w != claimed->width || loaded->h != claimed->height) return nullptr;
    const Surface argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    if (!argb) return nullptr;

    auto pixels = std::make_unique<Canvas>(argb->w, argb->h);
    SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                         SDL_PIXELFORMAT_ARGB8888, pixels->pixels().data(), argb->w * 4);
    cairo_surface_mark_dirty(pixels->surface);
    return std::make_shared<Picture>(std::move(pixels), Hash(bytes).value());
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

Picture::Picture(std::unique_ptr<Canvas> pixels, std::uint64_t hash) : pixels_(std::move(pixels)) {
    bounds_ = {0, 0, static_cast<double>(pixels_->width), static_cast<double>(pixels_->height)};
    hash_ = hash;
}

Picture::~Picture() = default;

void Picture::paint(Canvas& canvas) const {
    cairo_set_source_surface(canvas.cr, pixels_->surface, 0, 0);
    cairo_pattern_set_extend(cairo_get_source(canvas.cr), CAIRO_EXTEND_PAD);
    cairo_rectangle(canvas.cr, 0, 0, bounds_.w, bounds_.h);
    cairo_fill(canvas.cr);
}

}  // namespace gorvane
