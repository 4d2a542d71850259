/*
 * Answers picture requests from a cache bounded by bytes, and starts one ImageResourceLoader for a
 * key that is missing. Later requests for a key under way join its loader. When the loader
 * completes with a picture, finish caches it and answers those who joined.
 */
#include "game/common/data/ImageResource.h"

#include <memory>
#include <utility>

#include "game/common/data/ImageResourceLoader.h"
#include "quernkit/log/Logger.h"

namespace gorvane {

namespace {

/// Of the decoded pixels that a picture holds.
std::size_t bytesOf(const BitmapData& picture) {
    // Four bytes a pixel: 100 by 50 counts as 20000.
    return static_cast<std::size_t>(picture.width() * picture.height()) * 4;
}

}  // namespace

void ImageResource::init(const std::string& base_url) {
    res_url = base_url;
    res_map.clear();
    loader_map.clear();
}

void ImageResource::request(const std::string& type, const std::string& name, Answer answer,
                            const std::string& extension) {
    const std::string key = makeKey(type, name);
    if (const BitmapPtr* cached = res_map.find(key)) return answer(*cached);

    Logger::info("[LoadImage " + key + "] request");
    // A new key gets an empty pointer here, which tells a first request from one that joins.
    auto& loader = loader_map[key];
    const bool under_way = loader != nullptr;
    if (!under_way) loader = std::make_shared<ImageResourceLoader>(res_url, type, name, extension);
    loader->addCallback(std::move(answer));
    if (!under_way) loader->proc(&finish);
}

void ImageResource::finish(const ImageResourceLoader& loader) {
    // Taken off even when the load failed, so that the next request starts a new one. The loader
    // itself lives on through the callback that is running.
    loader_map.erase(loader.key);
    if (!loader.bitmap_data) return;
    res_map.put(loader.key, loader.bitmap_data, bytesOf(*loader.bitmap_data));
    for (const Answer& answer : loader.callback_list) answer(loader.bitmap_data);
}

}  // namespace gorvane
