#pragma once

#include "platform/clips/Clip.h"
#include "platform/display/Bitmap.h"

namespace gorvane {

/// An equipment picture from the resource server, 288 pixels square before scaling, with its badges. Until it has come,
/// an empty tile stands in its place.
class EquipIcon : public Container {
public:
    /// The picture's top left corner stands at (x, y). A type, god or grade of 0 has no badge; image 0 is the empty
    /// cell.
    void setData(int image, double x, double y, double scale, int type = 0, int god_type = 0, int grade = 0);

private:
    void showPicture(const BitmapData& picture);

    Clip& frame_ = add<Clip>("EquipIconFrame");
    Bitmap& picture_ = add<Bitmap>();
    double pos_x_ = 0;
    double pos_y_ = 0;
    double scale_ = 1;
    int image_ = 0;
    int type_ = 0;
    int god_type_ = 0;
    int grade_ = 0;
};

}  // namespace gorvane
