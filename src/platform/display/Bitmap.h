#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/display/DisplayObject.h"
#include "platform/render/Picture.h"

namespace gorvane {

/// A picture that objects can be drawn into. It remembers what was drawn rather than pixels, so it stays sharp at any
/// window size and costs nothing for the parts that are out of view. Copying it is cheap.
class BitmapData {
public:
    BitmapData(double width, double height) : area_{0, 0, width, height} {}

    /// From PNG or JPEG bytes; null for anything else.
    static std::shared_ptr<BitmapData> decode(std::string_view bytes);
    /// Of a decoded picture, as `PictureDecoder` gives it; null for none.
    static std::shared_ptr<BitmapData> of(const DrawingPtr& picture);
    std::string encode(ImageFormat format) const;

    /// Draws the object as it is now, on stage or not, in its own coordinates mapped by the matrix.
    void draw(const DisplayObject& source, const Matrix& matrix = {});
    void applyFilter(const ColorMatrix& filter);

    double width() const { return area_.w; }
    double height() const { return area_.h; }

private:
    friend class Bitmap;

    Rect area_;
    Scene items_;
};

using BitmapPtr = std::shared_ptr<const BitmapData>;

/// A node that shows bitmap data from its origin.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(BitmapPtr data = nullptr) : data(this, std::move(data)) {}

    Tracked<BitmapPtr> data;

    Rect bounds() const override { return data ? data->area_ : Rect{}; }
    void collectContent(Scene& scene, const Placement& placement) const override;
};

}  // namespace gorvane
