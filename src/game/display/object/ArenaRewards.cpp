/*
 * Turns a reward code into up to four icons. setData brings the parsed tokens to exactly four and
 * hands each to showToken, which chooses by the token's letter: a hero portrait, an equipment icon
 * or a frame of the slot's own clip. The first two come from RewardHeroControl's pool, keyed by
 * prefix and slot number.
 */
#include "game/display/object/ArenaRewards.h"

#include "game/common/manager/RewardHeroControl.h"
#include "game/data/GameData.h"
#include "game/data/RewardEntry.h"
#include "game/data/RewardToken.h"
#include "game/data/base/CashItemBase.h"
#include "game/data/model/EquipModel.h"
#include "game/display/object/EquipIcon.h"
#include "game/display/object/HeroPort.h"
#include "platform/display/ClipLibrary.h"
#include "quernkit/utils/Numeric.h"

namespace gorvane {
namespace {

constexpr int SLOTS = 4;
constexpr int ITEM_FRAMES = 30;
constexpr double EQUIP_SCALE = 0.26;
constexpr double EQUIP_RADIUS = 144 * EQUIP_SCALE;

// A shop item stands at frame 30 plus its image number, so image 5 gives frame 35. An id without a
// record falls back to the general SHOP_ITEM frame.
int frameOf(const RewardToken& token) {
    if (token.letter != 'c') return token.kind();
    const auto item = GameData::getCashItem(token.id);
    return item ? toInt(ITEM_FRAMES + toReal(item->image)) : RewardEntry::SHOP_ITEM;
}

}  // namespace

const ClipClass<ArenaRewards> ARENA_REWARDS("ArenaRewards");

void ArenaRewards::setData(std::string_view code, std::string_view pool_prefix) {
    std::vector<RewardToken> tokens = RewardToken::parseAll(code);
    // A code with two tokens leaves default ones for slots 3 and 4, so those slots are reset as
    // well. Tokens beyond the fourth are dropped.
    tokens.resize(SLOTS);
    for (int n = 1; n <= SLOTS; ++n) showToken(clip(cat("reward", n)), cat(pool_prefix, n), tokens[n - 1]);
}

void ArenaRewards::showToken(Clip& slot, const std::string& pool_key, const RewardToken& token) {
    HeroPort& port = RewardHeroControl::getHeroIcon(pool_key);
    EquipIcon& equip = RewardHeroControl::getEquipIcon(pool_key);
    // Pooled icons may still show an earlier reward. Hiding all three first means that a branch
    // which finds nothing to draw leaves the slot empty.
    port.visible = equip.visible = slot.visible = false;
    const auto reveal = [this](DisplayObject& icon) {
        icon.visible = true;
        // The icon joins this clip and not the slot, which stays hidden in these cases; that is
        // also why it is placed by the slot's own coordinates.
        addChild(icon.shared_from_this());
    };
    const auto show_equip = [&](int image, int type, int god, int grade) {
        equip.setData(image, slot.x - EQUIP_RADIUS, slot.y - EQUIP_RADIUS, EQUIP_SCALE, type, god, grade);
        reveal(equip);
    };

    if (token.letter == 'h') {
        if (!token.hasPortrait()) return;
        port.setData(token.a, 0, HeroPort::SMALL, token.b);
        port.moveTo(slot.x, slot.y);
        reveal(port);
    } else if (token.letter == 'e') {
        const auto model = token.a != 0 && token.b != 0 ? GameData::getEquipModel(token.id) : nullptr;
        if (model) show_equip(GameData::getEquipImage(token.id), model->getEquipType(), model->god_type, model->grade);
    } else if (token.letter == 'i') {
        // Here the token's fields change their meaning: amount is the image, a the type and b the
        // god type. Any id but 1 shows nothing.
        if (token.id == 1) show_equip(token.amount, token.a, token.b, 0);
    } else {
        slot.visible = true;
        slot.gotoAndStop(frameOf(token));
        slot.show("text_amount", token.amount != 0);
        slot.setText("text_amount", "+", Numeric::commaInt(token.amount));
    }
}

}  // namespace gorvane
