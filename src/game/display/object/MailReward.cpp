/*
 * Turns a letter's reward token into a slot frame, a picture and two lines of text. The token's
 * letter decides which: heroes and equipment get their own pictures, while the rest use the slot's
 * sign and an amount. Case matters, as 'C' is a cube and 'c' a cash item, and 'm' and 'M' differ
 * as well.
 */
#include "game/display/object/MailReward.h"

#include "game/data/base/CashItemBase.h"
#include "game/data/model/EquipModel.h"
#include "game/data/model/Mail.h"
#include "game/display/Screen.h"
#include "game/display/object/EquipIcon.h"
#include "game/display/object/HeroPort.h"

namespace gorvane {
namespace {

constexpr int EMPTY_FRAME = 1, CUBE_FRAMES = 10, EQUIP_FRAME = 20, ITEM_FRAMES = 30;
constexpr double EQUIP_SCALE = 0.26;

}  // namespace

// The reward is parsed only while it is unclaimed, whereas the name is kept either way.
MailReward::MailReward(const Mail& mail)
    : token_(RewardToken::parse(mail.hasUnclaimedReward() ? mail.reward : "")), pictured_name_(mail.reward_etc) {}

int MailReward::frame() const {
    if (isEquip()) return EQUIP_FRAME;
    // Cube id 3 gives frame 13.
    if (token_.letter == 'C') return toInt(double{CUBE_FRAMES} + token_.id);
    if (token_.letter != 'c') return token_.kind();
    const auto item = GameData::getCashItem(token_.id);
    // A cash item with image 4 gives frame 34, and an id that is not found gives the empty frame.
    return item ? toInt(double{ITEM_FRAMES} + toInt(item->image)) : EMPTY_FRAME;
}

void MailReward::showPicture(Clip& screen) const {
    auto& portrait = screen.child<HeroPort>("mc_hero");
    portrait.visible = token_.hasPortrait();
    // For a hero, token_.a is the portrait's image and token_.b its number of stars.
    if (portrait.visible) portrait.setData(token_.a, 0, HeroPort::SMALL, token_.b);

    auto& stand = screen.child<Container>("mc_equip");
    // Clears the previous picture first, so a screen used again for another letter neither keeps
    // nor stacks icons.
    stand.removeChildren();
    // The model stays null, and the stand empty, unless the reward is equipment with details and
    // its id is found.
    if (const auto model = isEquip() && hasDetails() ? GameData::getEquipModel(token_.id) : nullptr) {
        stand.add<EquipIcon>().setData(toInt(model->image), 0, 0, EQUIP_SCALE, model->getEquipType(), model->god_type,
                                       model->grade);
    }
}

MailReward::Caption MailReward::caption() const {
    // Pictured rewards all return in here, so the letters 'h', 'e' and 'T' never reach the switch.
    if (isPictured()) {
        if (!hasDetails()) return {};
        return {isHero() ? L::g("UI_TEXT.POPUP_MAIL.REWARD_HERO_CARD") : "", pictured_name_};
    }
    const std::string amount = Numeric::commaInt(token_.amount);
    const std::string pieces = L::g("UI_TEXT.POPUP_MAIL.REWARD_NUM", amount);
    switch (token_.letter) {
        case 'g': return {L::g("UI_TEXT.PAGE_FRAME.DESC_GOLD"), cat(token_.amount)};
        case 'u':
            return {L::g("UI_TEXT.POPUP_MAIL.REWARD_UNIT"),
                    cat(L::g("UI_TEXT.POPUP_MAIL.REWARD_TROOPS"), " : ", amount)};
        case '$': return {L::g("UI_TEXT.PAGE_SHOP.BTN_CASH"), pieces};
        case 'm': return {L::g("UI_TEXT.PAGE_FRAME.DESC_MANA"), amount};
        case 'M': return {"생산력", amount};
        case 'a': return {"행동력", amount};
        case 'H': return {L::g("UI_TEXT.PAGE_FRAME.DESC_MEDAL"), amount};
        // The number in the text is the id plus 2, so id 1 reads as 3.
        case 'C': return {L::g("UI_TEXT.POPUP_MAIL.REWARD_CUBE_NUM", token_.id + 2.0), pieces};
        case 'c': {
            const auto item = GameData::getCashItem(token_.id);
            return {item ? item->name : "", pieces};
        }
        default: return {};
    }
}

}  // namespace gorvane
