/*
 * Sends the requests about owned equipment and applies their answers to `GameData`. Each request
 * names a handler that first changes the held items, the hero or the player and then, where there
 * is something to tell, shows a message, toast or popup. Nothing changes locally when a request is
 * sent; the change waits for the answer. The badge getters stand apart from this and hand out
 * shared display objects.
 */
#include "game/logic/EquipLogic.h"

#include <optional>

#include "game/common/net/Comm.h"
#include "game/control/Dialogs.h"
#include "game/control/EffectControl.h"
#include "game/control/PageControl.h"
#include "game/control/PopupControl.h"
#include "game/control/ToastControl.h"
#include "game/data/Equip.h"
#include "game/data/GameData.h"
#include "game/display/object/EquipGradeIcon.h"
#include "game/display/object/GodIcon.h"
#include "game/display/object/StatIcon.h"
#include "game/display/page/bg/EquipPage.h"
#include "game/display/popup/item/EquipMagicInfoPopup.h"
#include "game/display/popup/item/EquipMixInfoPopup.h"
#include "game/display/popup/item/newEquipMixPopup.h"
#include "game/display/toast/EquipEnchanToast.h"
#include "game/logic/CashItemLogic.h"
#include "game/logic/QuestLogic.h"
#include "game/logic/RecordIds.h"
#include "platform/loop/Loop.h"

namespace gorvane {
namespace {

constexpr int MIX_CARD_DELAY = 12;

// The answer has two places for items, "equip" and "unequip", and both go through the same update,
// so one request can change two items.
void equipLoaded(const Xml& answer) {
    GameData::updateHero(answer.child("hero"));
    GameData::updateEquip(answer.child("equip"));
    GameData::updateEquip(answer.child("unequip"));
    GameData::updatePlayer(answer);
}

void unequipLoaded(const Xml& answer) {
    GameData::updateHero(answer.child("hero"));
    GameData::updateEquip(answer.child("equip"));
    GameData::updatePlayer(answer);
    tell("UI_TEXT.PAGE_HERO_EQUIP.UNEQUIP_SUCCESS");
}

void sellLoaded(const Xml& answer) {
    // Without an "equip" element nothing is removed and no price is told, but the player is still
    // updated.
    if (const Xml sold = answer.child("equip")) {
        GameData::removeEquip(sold.integer("id"));
        tell("UI_TEXT.POPUP_ITEM.SELL_RESULT", sold.text("sell_price"));
    }
    GameData::updatePlayer(answer);
}

void sellMultiLoaded(const Xml& answer) {
    // One message tells the whole sum: items sold for 100 and 250 give 350.
    long long total = 0;
    for (const Xml& sold : answer.rows("deleted_equip_list", "equip")) {
        GameData::removeEquip(sold.integer("id"));
        total += sold.integer("sell_price");
    }
    if (answer.has("deleted_equip_list")) tell("UI_TEXT.POPUP_ITEM.SELL_RESULT", total);
    GameData::updatePlayer(answer);
    // The page is set up again after the removals, so that it no longer lists the sold items.
    PageControl::call("equip", &EquipPage::init);
}

void enchanLoaded(const Xml& answer) {
    const EquipPtr item = GameData::updateEquip(answer.child("equip"));
    GameData::updatePlayer(answer);
    ToastControl::addToast(makeToast<EquipEnchanToast>(EquipEnchanToast::ENHANCEMENT, answer.integer("success"), item));
}

/// Removes the materials of a mix, and gives the grade of the first that was held.
int consumeMaterials(const Xml& answer) {
    // 0 means that no material has been found yet, and it is also the result when none was held.
    // The grade must be read before `removeEquip` takes the material out of the list; rows that
    // are not held are skipped.
    int grade = 0;
    for (const Xml& element : answer.rows("material_equip_list", "equip")) {
        const EquipPtr material = GameData::getEquip(element.integer("id"));
        if (!material) continue;
        if (grade == 0) grade = material->grade;
        GameData::removeEquip(material->id);
    }
    return grade;
}

void mixLoaded(const Xml& answer) {
    // Must run while the materials are still held, because their grade is looked up there and not
    // in the answer.
    const int grade_before = consumeMaterials(answer);
    // The main result is optional. Only this item gets a card; those in "equip_list" are added
    // without one.
    const EquipPtr item = answer.has("equip") ? GameData::addEquip(answer.child("equip")) : nullptr;
    for (const Xml& extra : answer.rows("equip_list", "equip")) GameData::addEquip(extra);
    CashItemLogic::updateCashItem(answer.child("cash_item"));
    QuestLogic::progressUpdate(answer);
    GameData::updatePlayer(answer);
    PageControl::call("equip", &EquipPage::init);

    EffectControl::playEffect("GachaEffect", {0, 0});
    if (!item) return;
    // The card waits 12 frames after the effect has started. Materials of grade 3 and a result of
    // grade 4 give a rise of 1. The closure holds the item itself, so the card does not need to
    // look it up again.
    Loop::afterFrames(MIX_CARD_DELAY,
                      [item, rise = item->grade - grade_before] { PopupControl::open<EquipMixInfoPopup>(item, rise); });
}

void magicLoaded(const Xml& answer) {
    GameData::updatePlayer(answer);
    const EquipPtr item = GameData::updateEquip(answer.child("equip"));
    GameData::player.setCubeData(answer.child("player_cube"));
    // The popup opens only for an item that the update gave back, and after the cubes are set, so
    // that it can read their new state.
    if (item) PopupControl::open<EquipMagicInfoPopup>(item);
    // The page beneath last drew before the item and the cubes changed.
    GameData::player.update();
}

}  // namespace

void EquipLogic::equip(int equip_id, int hero_id) {
    Comm::action("equip/doEquip", &equipLoaded, {{"equip_id", equip_id}, {"hero_id", hero_id}});
}

void EquipLogic::unequip(int equip_id) {
    Comm::action("equip/doUnequip", &unequipLoaded, {{"equip_id", equip_id}});
}

void EquipLogic::sell(int equip_id) {
    Comm::action("equip/doSell", &sellLoaded, {{"equip_id", equip_id}});
}

void EquipLogic::sell_multi(const Picks& list) {
    Comm::action("equip/doSellMulti", &sellMultiLoaded, {{"equip_id", idsOf(list)}});
}

void EquipLogic::enchan(int equip_id, bool use_cash) {
    Comm::action("equip/doEnhance", &enchanLoaded,
                 {{"equip_id", equip_id}, {"use_cash", use_cash ? std::optional(true) : std::nullopt}});
}

void EquipLogic::equip_mix_check(const Picks& list, int grade) {
    // Sends nothing. The mix itself is requested by `equip_mix`.
    PopupControl::open<newEquipMixPopup>(list, grade);
}

void EquipLogic::equip_mix(const Picks& list, bool cash) {
    Comm::action("equip/doEquipMix", &mixLoaded, {{"equip_id", idsOf(list)}, {"cash", cash ? 1 : 0}});
}

void EquipLogic::equip_magic(int equip_id, int magic) {
    Comm::action("equip/doEquipMagic", &magicLoaded, {{"equip_id", equip_id}, {"equip_magic", magic}});
}

StatIcon& EquipLogic::getEquipStatIcon() {
    // Built at the first call and kept until the process ends. Each call gives the same object, so
    // whatever frame the last user set is still on it; the two getters below work the same way.
    static const auto stat_icon = std::make_shared<StatIcon>();
    return *stat_icon;
}

GodIcon& EquipLogic::getEquipGodIcon() {
    static const auto god_icon = std::make_shared<GodIcon>();
    return *god_icon;
}

EquipGradeIcon& EquipLogic::getEquipGradeIcon() {
    static const auto grade_icon = std::make_shared<EquipGradeIcon>();
    return *grade_icon;
}

}  // namespace gorvane
