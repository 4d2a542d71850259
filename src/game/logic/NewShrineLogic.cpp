/*
 * Sends a draw of equipment to the server and applies the answer. The game data is brought up to
 * date first, then the effect starts, and the card with the item follows CARD_DELAY frames later.
 */
#include "game/logic/NewShrineLogic.h"

#include "game/common/net/Comm.h"
#include "game/control/EffectControl.h"
#include "game/control/PopupControl.h"
#include "game/data/GameData.h"
#include "game/display/popup/item/EquipGachaInfoPopup.h"
#include "game/logic/CashItemLogic.h"
#include "game/logic/QuestLogic.h"
#include "platform/loop/Loop.h"

namespace gorvane {
namespace {

constexpr int CARD_DELAY = 12;

void equipGachaLoaded(const Xml& answer) {
    EquipPtr last;
    // Only the last item of the answer gets the card; with no row `last` stays null and the effect
    // plays alone.
    for (const Xml& element : answer.rows("equip_list", "equip")) last = GameData::addEquip(element);
    CashItemLogic::updateCashItem(answer.child("cash_item"));
    QuestLogic::progressUpdate(answer);
    GameData::updatePlayer(answer);

    EffectControl::playEffect("GachaEffect", {0, 0});
    if (last) Loop::afterFrames(CARD_DELAY, [last] { PopupControl::open<EquipGachaInfoPopup>(last); });
}

}  // namespace

void NewShrineLogic::equipGacha(int gacha_id, int type) {
    Comm::action("cash/doEquipGacha", &equipGachaLoaded,
                 {{"gacha_id", gacha_id}, {"type", type}, {"quest", QuestLogic::progress("Gacha")}});
}

}  // namespace gorvane
