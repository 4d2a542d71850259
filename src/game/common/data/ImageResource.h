#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/display/Bitmap.h"

namespace gorvane {

class ImageResourceLoader;

/// The resource server's pictures, each loaded once and then shared by everyone who asks. Nobody draws into them.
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
    static inline std::map<std::string, BitmapPtr> res_map;
    static inline std::map<std::string, std::shared_ptr<ImageResourceLoader>> loader_map;
};

}  // namespace gorvane
