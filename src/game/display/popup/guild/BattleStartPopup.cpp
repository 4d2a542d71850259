/*
 * Clears any supporter left from an earlier choice when the popup opens, then turns OK into the
 * request that matches the chosen battle type.
 */
#include "game/display/popup/guild/BattleStartPopup.h"

#include "game/data/BattlePlayer.h"
#include "game/data/define/BattleType.h"
#include "game/display/Screen.h"
#include "game/logic/BattleLogic.h"

namespace gorvane {

BattleStartPopup::BattleStartPopup(std::string_view clip_name) : Popup(clip_name) {
    TempData::selected_supporter = nullptr;
    TempData::selected_support_id = 0;
    onTap("btn_ok", &BattleStartPopup::startBattle);
    onTap("btn_close", &BattleStartPopup::closePopup);
}

void BattleStartPopup::startBattle() {
    const BattlePlayerPtr target = TempData::select_battle_player;
    const int type = TempData::battle_type;
    // With no target, or a battle type outside these three, OK sends nothing and only closes the
    // popup. Revenge and counter need counter_id as well as the player's id.
    if (target && (type == BattleType::PVP || type == BattleType::REVENGE || type == BattleType::COUNTER)) {
        SoundControl::play("battle_start");
        if (type == BattleType::PVP) BattleLogic::pvp(target->id);
        if (type == BattleType::REVENGE) BattleLogic::revenge(target->id, target->counter_id);
        if (type == BattleType::COUNTER) BattleLogic::counter(target->id, target->counter_id);
    }
    closePopup();
}

}  // namespace gorvane
