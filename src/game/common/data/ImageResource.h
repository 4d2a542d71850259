#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/base/LruCache.h"
#include "platform/display/Bitmap.h"

namespace gorvane {

class ImageResourceLoader;

/// The resource server's pictures, each loaded once and then shared by everyone who asks. Nobody draws into them. The
/// decoded pictures are kept up to a number of bytes; one asked for again after it was dropped is loaded again.
class ImageResource {
public:
    using Answer = Callback<const BitmapPtr&>;

    /// Sets the base address and starts with an empty cache.
    static void init(const std::string& base_url);

    static std::string makeKey(const std::string& type, const std::string& name) { return type + " " + name; }

    /// Answers at once when the picture is cached, else when it has loaded; never when the load fails.
    static void request(const std::string& type, const std::string& name, Answer answer,
                        const std::string& extension = "jpg");

private:
    static void finish(const ImageResourceLoader& loader);

    static inline std::string res_url;
    /// Five times what all the screens of a long game ask for. A screen keeps what it shows, held here or not.
    static constexpr std::size_t MEMORY_CAPACITY = 64UL << 20;

    static inline LruCache<std::string, BitmapPtr> res_map{MEMORY_CAPACITY};
    static inline std::map<std::string, std::shared_ptr<ImageResourceLoader>> loader_map;
};

}  // namespace gorvane
