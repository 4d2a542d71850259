/*
 * Requests an equipment picture and shows it with its badges once it arrives. setData stores the
 * placement and badge values in fields, and showPicture reads them back when the answer comes, so
 * the latest call decides how the picture looks.
 */
#include "game/display/object/EquipIcon.h"

#include "game/common/data/ImageResource.h"
#include "game/display/object/EquipGradeIcon.h"
#include "game/display/object/GodIcon.h"
#include "game/display/object/StatIcon.h"
#include "game/logic/EquipLogic.h"

namespace gorvane {
namespace {

/// Pictures 1 to 9 are of another size than the rest.
constexpr double SMALL_PICTURE_SCALE = 0.65;

template <class Badge>
void stamp(BitmapData& picture, Badge& badge, int value, Point at) {
    badge.setData(value);
    picture.draw(badge, Matrix::translation(at.x, at.y));
}

}  // namespace

void EquipIcon::setData(int image, double x, double y, double scale, int type, int god_type, int grade) {
    // Should the new picture never come, the old one must not stand in for it.
    if (image != image_) picture_.data = nullptr;
    image_ = image;
    pos_x_ = x;
    pos_y_ = y;
    scale_ = scale;
    type_ = type;
    god_type_ = god_type;
    grade_ = grade;
    // When the image is the same as before, the old picture stays up, with its former place and
    // badges, until the answer comes.
    frame_.visible = picture_.data == nullptr;
    frame_.moveTo(x, y);
    frame_.setScale(scale);
    const auto arrived = [this, image](const BitmapPtr& picture) {
        // An answer for an image that has since been replaced is dropped.
        if (image == image_) showPicture(*picture);
    };
    ImageResource::request("equip_icon", toText(image), {this, arrived}, "png");
}

void EquipIcon::showPicture(const BitmapData& picture) {
    // The badges are drawn into a copy, so the picture handed in stays unmarked.
    const auto copy = std::make_shared<BitmapData>(picture);
    if (type_ != 0) stamp(*copy, EquipLogic::getEquipStatIcon(), type_, {13, 11});
    if (god_type_ >= 1 && god_type_ <= 3) stamp(*copy, EquipLogic::getEquipGodIcon(), god_type_, {210, 8});
    if (grade_ >= 1 && grade_ <= 7) stamp(*copy, EquipLogic::getEquipGradeIcon(), grade_, {8, 250});
    picture_.data = copy;
    frame_.visible = false;
    picture_.moveTo(pos_x_, pos_y_);
    // Images 1 to 9 ignore the requested scale: image 5 asked for at 0.26 still shows at 0.65.
    picture_.setScale(image_ >= 1 && image_ <= 9 ? SMALL_PICTURE_SCALE : scale_);
}

}  // namespace gorvane
