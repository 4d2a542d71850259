#include "platform/render/Picture.h"

#include <utility>

#include <SDL_image.h>

#include "platform/render/Canvas.h"
#include "platform/render/Hash.h"

namespace gorvane {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr int LARGEST_SIDE = 8192;

/// Whether the chunks lead to the closing one without running past the bytes.
bool isWholePng(std::string_view bytes) {
    constexpr std::size_t SIGNATURE = 8;
    constexpr std::size_t CHUNK_FRAME = 12;
    if (!bytes.starts_with("\x89PNG")) return false;
    for (std::size_t at = SIGNATURE; at + CHUNK_FRAME <= bytes.size();) {
        if (bytes.substr(at + 4, 4) == "IEND") return true;
        std::size_t length = 0;
        for (const unsigned char byte : bytes.substr(at, 4)) length = length << 8 | byte;
        at += CHUNK_FRAME + length;
    }
    return false;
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

DrawingPtr Picture::decode(std::string_view bytes) {
    const Surface loaded = load(bytes);
    if (!loaded || loaded->w > LARGEST_SIDE || loaded->h > LARGEST_SIDE) return nullptr;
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
