#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/common/data/ImageResource.h"

namespace gorvane {

struct HttpResult;

/// One picture on its way: from the file cache if it is there and whole, else from the server and into the cache. The
/// decoding is done off the loop, and dropped once every asker has gone; only bytes that decoded within the decoder's
/// bounds are cached, and a file that does not, or holds a picture too large, is deleted.
class ImageResourceLoader : public std::enable_shared_from_this<ImageResourceLoader> {
public:
    using Completion = Callback<const ImageResourceLoader&>;

    ImageResourceLoader(const std::string& base_url, const std::string& type, const std::string& name,
                        const std::string& extension);

    void addCallback(ImageResource::Answer answer) { callback_list.push_back(std::move(answer)); }
    /// Completes once, in a later event, with or without a picture.
    void proc(Completion done);

    const std::string key;
    BitmapPtr bitmap_data;
    std::vector<ImageResource::Answer> callback_list;

private:
    /// Whether any asker still waits.
    bool awaited() const;
    void decode(std::string bytes, bool from_file);
    void decoded(const DrawingPtr& picture, const std::string& bytes, bool from_file);
    void download();
    void downloaded(const HttpResult& result);

    /// The name comes from the server and becomes part of a path, so it must be one plain segment.
    bool plain_name_;
    std::string file_url;
    std::string web_url;
    Completion done_;
    /// Whether the decoder was told that nobody waits.
    bool dropped_ = false;
};

}  // namespace gorvane
