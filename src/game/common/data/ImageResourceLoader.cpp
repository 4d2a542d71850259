#include "game/common/data/ImageResourceLoader.h"

#include <algorithm>

#include "game/common/InterFileControl.h"
#include "platform/base/Strings.h"
#include "platform/loop/Loop.h"
#include "platform/net/Http.h"
#include "platform/render/PictureDecoder.h"
#include "quernkit/log/Logger.h"

namespace gorvane {
namespace {

bool isPlainSegment(const std::string& name) {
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
    if (!plain_name_) return Loop::post([self] { self->done_(*self); });
    const auto file = InterFileControl::getFileObject(file_url);
    if (!file) return download();
    Logger::info("[LoadImage " + key + "] file");
    PictureDecoder::decode(InterFileControl::read(*file).value_or(""),
                           [self](const DrawingPtr& picture) { self->decodedFile(picture); });
}

void ImageResourceLoader::decodedFile(const DrawingPtr& picture) {
    bitmap_data = BitmapData::of(picture);
    if (bitmap_data) return done_(*this);
    // A file that gives no picture, or one too large to keep, would cost every later run the same.
    InterFileControl::remove(file_url);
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
    const auto self = shared_from_this();
    PictureDecoder::decode(result.body, [self, bytes = result.body](const DrawingPtr& picture) {
        self->bitmap_data = BitmapData::of(picture);
        if (self->bitmap_data) InterFileControl::save(self->file_url, bytes);
        self->done_(*self);
    });
}

}  // namespace gorvane
