#include "game/display/popup/guild/BattleStartPopup.h"

#include "game/data/BattlePlayer.h"
#include "game/display/Screen.h"
#include "game/logic/BattleLogic.h"

namespace gorvane {
namespace {

// Values of `TempData::battle_type`.
constexpr int PVP = 1, REVENGE = 3, COUNTER = 4;

}  // namespace

BattleStartPopup::BattleStartPopup(std::string_view clip_name) : Popup(clip_name) {
    TempData::selected_supporter = nullptr;
    TempData::selected_support_id = 0;
    onTap("btn_ok", &BattleStartPopup::startBattle);
    onTap("btn_close", &BattleStartPopup::closePopup);
}

void BattleStartPopup::startBattle() {
    const BattlePlayerPtr target = TempData::select_battle_player;
    const int type = TempData::battle_type;
    if (target && (type == PVP || type == REVENGE || type == COUNTER)) {
        SoundControl::play("battle_start");
        if (type == PVP) BattleLogic::pvp(target->id);
        if (type == REVENGE) BattleLogic::revenge(target->id, target->counter_id);
        if (type == COUNTER) BattleLogic::counter(target->id, target->counter_id);
    }
    closePopup();
}

}  // namespace gorvane
