#include "game/common/data/ImageResourceLoader.h"

#include <algorithm>

#include "game/common/InterFileControl.h"
#include "platform/base/Strings.h"
#include "platform/loop/Loop.h"
#include "platform/net/Http.h"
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
    if (!plain_name_ || readCachedFile()) return Loop::post([self] { self->done_(*self); });
    Logger::info("[LoadImage " + key + "] web");
    Http::get(web_url, [self](const HttpResult& result) { self->downloaded(result); });
}

bool ImageResourceLoader::readCachedFile() {
    const auto file = InterFileControl::getFileObject(file_url);
    if (!file) return false;
    Logger::info("[LoadImage " + key + "] file");
    bitmap_data = BitmapData::decode(InterFileControl::read(*file).value_or(""));
    return bitmap_data != nullptr;
}

void ImageResourceLoader::downloaded(const HttpResult& result) {
    if (result.ok) {
        Logger::info("[LoadImage " + key + "] web complete");
        bitmap_data = BitmapData::decode(result.body);
        if (bitmap_data) InterFileControl::save(file_url, result.body);
    }
    done_(*this);
}

}  // namespace gorvane
