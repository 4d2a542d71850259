#pragma once

#include <string>

#include "platform/render/Drawing.h"

namespace gorvane {

enum class ImageFormat { png, jpeg };

/// Decoded pixels.
class Picture : public Drawing {
public:
    /// From PNG or JPEG bytes; null for anything else.
    static DrawingPtr decode(std::string_view bytes);
    static std::string encode(const Canvas& canvas, ImageFormat format);

    Picture(std::unique_ptr<Canvas> pixels, std::uint64_t hash);
    ~Picture() override;

    void paint(Canvas& canvas) const override;

private:
    std::unique_ptr<Canvas> pixels_;
};

}  // namespace gorvane
