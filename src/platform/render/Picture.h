#pragma once

#include <atomic>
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

/// Decoded pixels, at the size that their bytes claim. A picture that would take all the pictures alive past their
/// bound keeps fewer pixels than its size, and is drawn blurred rather than not at all.
class Picture : public Drawing {
public:
    /// From PNG or JPEG bytes; null for anything else, for a picture that does not fit or that has cost its decoding
    /// too much, for one that all pictures alive leave no room for, and once `dropped` is set.
    static DrawingPtr decode(std::string_view bytes, const std::atomic<bool>* dropped = nullptr);
    /// The size that PNG or JPEG bytes claim in their header, read without decoding; nothing without a whole header.
    static std::optional<PictureSize> measure(std::string_view bytes);
    /// Whether a picture of that size is small enough to be decoded and kept.
    static bool fits(const PictureSize& size);
    static std::string encode(const Canvas& canvas, ImageFormat format);
    /// What the decoded pixels of all pictures alive take.
    static std::size_t heldBytes();

    Picture(std::unique_ptr<Canvas> pixels, const PictureSize& size, std::uint64_t hash);
    ~Picture() override;

    void paint(Canvas& canvas) const override;

private:
    std::unique_ptr<Canvas> pixels_;
};

}  // namespace gorvane
