/*
 * Shows one day's reward in a cell that can be filled repeatedly. setData parses the reward code,
 * clears what the last day left, and then shows a hero portrait, an equipment picture, or an icon
 * with its amount. The equipment picture is requested and put in place by a handler.
 */
#include "game/display/listitem/AttendanceListItem.h"

#include "game/common/data/ImageResource.h"
#include "game/data/RewardEntry.h"
#include "game/data/RewardToken.h"
#include "game/data/model/Attendance.h"
#include "game/display/object/HeroPort.h"
#include "quernkit/utils/Numeric.h"

namespace gorvane {
namespace {

/// The calendar names cubes by their rank, not by their tier.
int iconOf(const RewardToken& reward) {
    // The first cube rank gives CUBE1, the next one CUBE1 + 1, and so on.
    return reward.letter == 'C' ? RewardEntry::CUBE1 + reward.id - RewardEntry::FIRST_CUBE_RANK : reward.kind();
}

}  // namespace

AttendanceListItem::AttendanceListItem() : Clip("AttendanceListItem"), equipment_(clip("equipment").add<Bitmap>()) {}

void AttendanceListItem::setData(const Attendance& day, bool stamped, Callback<> equip_call) {
    const RewardToken reward = RewardToken::parse(day.reward);
    const bool hero = reward.letter == 'h';
    equip_type = reward.letter == 'e';
    // Cleared before any request, or the last day's picture would stay in view until the new one
    // arrives.
    equipment_.data = nullptr;
    if (portrait_) portrait_->visible = false;
    show("mc_resource", !hero && !equip_type);
    show("text_desc", !hero && !equip_type);
    setFrame("mc_resource", iconOf(reward));
    setText("text_desc", "x", Numeric::commaInt(reward.amount));
    if (hero) showHero(reward);
    // Other rewards never run equip_call, so a caller that waits for it has to check equip_type.
    if (equip_type) showEquipment(reward.id, std::move(equip_call));
    child("mc_stamp").bringToFront();
    show("mc_stamp", stamped);
}

void AttendanceListItem::showHero(const RewardToken& reward) {
    // Made for the first hero the cell shows and reused after that; until then the pointer is
    // null.
    if (!portrait_) portrait_ = &clip("portrait").add<HeroPort>();
    portrait_->visible = true;
    portrait_->setData(reward.a, 0, HeroPort::TINY, reward.b);
}

void AttendanceListItem::showEquipment(int image, Callback<> equip_call) {
    const auto arrived = [this, equip_call = std::move(equip_call)](const BitmapPtr& picture) {
        // The picture is set before the call, so the caller finds the cell finished.
        equipment_.data = picture;
        equip_call();
    };
    ImageResource::request("equip_icon", toText(image), {this, arrived}, "png");
}

}  // namespace gorvane
