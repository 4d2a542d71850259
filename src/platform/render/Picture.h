#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/render/Drawing.h"

namespace gorvane {

enum class ImageFormat { png, jpeg };

struct PictureSize {
    long width = 0;
    long height = 0;

    bool operator==(const PictureSize&) const = default;
};

/// Decoded pixels.
class Picture : public Drawing {
public:
    /// From PNG or JPEG bytes; null for anything else, and for a picture that does not fit.
    static DrawingPtr decode(std::string_view bytes);
    /// The size that PNG or JPEG bytes claim in their header, read without decoding; nothing without a whole header.
    static std::optional<PictureSize> measure(std::string_view bytes);
    /// Whether a picture of that size is small enough to be decoded and kept.
    static bool fits(const PictureSize& size);
    static std::string encode(const Canvas& canvas, ImageFormat format);

    Picture(std::unique_ptr<Canvas> pixels, std::uint64_t hash);
    ~Picture() override;

    void paint(Canvas& canvas) const override;

private:
    std::unique_ptr<Canvas> pixels_;
};

}  // namespace gorvane
