/*
 * Fetches one picture in steps: proc looks for a stored file, decode and decoded turn bytes into a
 * bitmap, and download and downloaded bring them from the server when no file serves. The work
 * ends in done_, with bitmap_data empty on failure. The callbacks of the steps hold a shared
 * pointer to the loader, so a shared_ptr must own it before proc is called.
 */
#include "game/common/data/ImageResourceLoader.h"

#include <algorithm>
#include <utility>

#include "game/common/InterFileControl.h"
#include "platform/base/Strings.h"
#include "platform/loop/Loop.h"
#include "platform/net/Http.h"
#include "platform/render/PictureDecoder.h"
#include "quernkit/log/Logger.h"

namespace gorvane {
namespace {

bool isPlainSegment(const std::string& name) {
    // Unsigned, since a plain char may be negative above 127, and the bytes of UTF-8 names would
    // then count as control characters.
    const auto special = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, special);
}

}  // namespace

ImageResourceLoader::ImageResourceLoader(const std::string& base_url, const std::string& type, const std::string& name,
                                         const std::string& extension)
    : key(ImageResource::makeKey(type, name)),
      plain_name_(isPlainSegment(name)),
      file_url(cat("res/", type, "/", name)),
      web_url(cat(base_url, type, "/", percentEncode(name), ".", extension)) {}

void ImageResourceLoader::proc(Completion done) {
    done_ = std::move(done);
    const auto self = shared_from_this();
    // Posted rather than called, so that even a refused name completes after proc has returned.
    if (!plain_name_) return Loop::post([self] { self->done_(*self); });
    const auto file = InterFileControl::getFileObject(file_url);
    if (!file) return download();
    Logger::info("[LoadImage " + key + "] file");
    decode(InterFileControl::read(*file).value_or(""), true);
}

bool ImageResourceLoader::awaited() const {
    return std::ranges::any_of(callback_list, [](const ImageResource::Answer& answer) { return bool(answer); });
}

void ImageResourceLoader::decode(std::string bytes, bool from_file) {
    const auto self = shared_from_this();
    const auto wanted = [self] {
        // Noted for decoded, which could not otherwise tell a dropped decode from bytes that hold
        // no picture.
        self->dropped_ = !self->awaited();
        return !self->dropped_;
    };
    PictureDecoder::decode(
        bytes, [self, bytes, from_file](const DrawingPtr& picture) { self->decoded(picture, bytes, from_file); },
        wanted);
}

void ImageResourceLoader::decoded(const DrawingPtr& picture, const std::string& bytes, bool from_file) {
    // A decode that nobody waited for any more tells nothing of the bytes; someone may have asked again since.
    if (std::exchange(dropped_, false)) return awaited() ? decode(bytes, from_file) : done_(*this);
    bitmap_data = BitmapData::of(picture);
    if (!from_file) {
        // The result is ignored: after a failed save the picture can still be shown, and is only
        // downloaded again another time.
        if (bitmap_data) InterFileControl::save(file_url, bytes);
        return done_(*this);
    }
    if (bitmap_data) return done_(*this);
    // A file that gives no picture, one too large to keep or too dear to decode, would cost every later run the same.
    InterFileControl::remove(file_url);
    // The download decodes with from_file false, so a second failure completes instead of coming
    // back here.
    download();
}

void ImageResourceLoader::download() {
    Logger::info("[LoadImage " + key + "] web");
    const auto self = shared_from_this();
    Http::get(web_url, [self](const HttpResult& result) { self->downloaded(result); });
}

void ImageResourceLoader::downloaded(const HttpResult& result) {
    if (!result.ok) return done_(*this);
    Logger::info("[LoadImage " + key + "] web complete");
    decode(result.body, false);
}

}  // namespace gorvane
