/*
 * Fills a row of numbered slots from one reward code, a token to a slot. Each slot is first
 * cleared of what an earlier view left, then shows the empty frame, a hero portrait or a reward
 * kind with its amount. Portraits and their gray copies come from `RewardHeroControl` by key, so
 * the same key finds the same objects again on the next view.
 */
#include "game/logic/DungeonLogic.h"

#include <iterator>
#include <vector>

#include "game/common/manager/RewardHeroControl.h"
#include "game/data/RewardEntry.h"
#include "game/data/RewardToken.h"
#include "game/display/object/HeroPort.h"
#include "game/display/object/QuestReward.h"
#include "quernkit/display/FilteredObject.h"
#include "quernkit/utils/Numeric.h"

namespace gorvane {
namespace {

// Used for the gray filter's offset and again for the copy's position, so both must change
// together.
constexpr double PORTRAIT_RADIUS = 59;

FilteredObject& grayCopy(const std::string& key) {
    return RewardHeroControl::getHeroGrayFilter(key, -PORTRAIT_RADIUS, -PORTRAIT_RADIUS);
}

void showHero(QuestReward& slot, const std::string& key, const RewardToken& token, bool gray) {
    // Hidden first, so that a token without a portrait leaves the place blank.
    slot.visible = false;
    if (!token.hasPortrait()) return;
    HeroPort& port = RewardHeroControl::getHeroIcon(key);
    port.setData(token.a, 0, HeroPort::SMALL, token.b);
    port.moveTo(slot.x - 2, slot.y - 15);
    // In gray the portrait is only the source of the copy. With the slot at (100, 80) the portrait
    // goes to (98, 65) and the copy to (39, 6).
    port.visible = !gray;
    if (!gray) return slot.parent()->addChild(port.shared_from_this());

    FilteredObject& copy = grayCopy(key);
    copy.moveTo(port.x - PORTRAIT_RADIUS, port.y - PORTRAIT_RADIUS);
    copy.setGrayscale(port);
    slot.parent()->addChild(copy.shared_from_this());
}

void showKind(QuestReward& slot, const RewardToken& token, bool gray, bool show_amounts) {
    slot.visible = true;
    slot.gotoAndStop(token.kind());
    // The amount is hidden only when amounts are wanted and this one is 0; 1500 reads "+1,500".
    slot.show("text_amount", !show_amounts || token.amount != 0);
    if (show_amounts) slot.setText("text_amount", "+", Numeric::commaInt(token.amount));
    if (gray) slot.setGrayscale();
}

}  // namespace

void DungeonLogic::view_reward(Clip& container, std::string_view prefix, std::string_view pool_prefix,
                               std::string_view code, int slot_count, bool gray, bool show_amounts) {
    const std::vector<RewardToken> tokens = RewardToken::parseAll(code);
    for (int n = 1; n <= slot_count; ++n) {
        auto& slot = container.child<QuestReward>(cat(prefix, n));
        const std::string key = cat(pool_prefix, n);
        slot.reset();
        grayCopy(key).reset();
        if (HeroPort* port = RewardHeroControl::getHeroIconExist(key)) port->visible = false;

        // Slots count from 1 and tokens from 0: with two tokens and four slots, slots 3 and 4 are
        // empty. Tokens beyond `slot_count` are not drawn.
        if (n > std::ssize(tokens)) {
            slot.gotoAndStop(RewardEntry::EMPTY);
            slot.hide("text_amount");
        } else if (const RewardToken& token = tokens[n - 1]; token.kind() == RewardEntry::HERO) {
            showHero(slot, key, token, gray);
        } else {
            showKind(slot, token, gray, show_amounts);
        }
    }
}

void DungeonLogic::hide_reward(Clip& container, std::string_view prefix, int slot_count) {
    for (int n = 1; n <= slot_count; ++n) {
        container.setFrame(cat(prefix, n), RewardEntry::GOLD);
        container.hide(cat(prefix, n));
    }
}

}  // namespace gorvane
