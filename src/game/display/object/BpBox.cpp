/*
 * Redraws the battle points and their clock whenever the player or the bp_update_remain timer
 * signals, and once on construction so that the box is filled before the first signal.
 */
#include "game/display/object/BpBox.h"

#include "game/common/data/ClockText.h"
#include "game/display/Screen.h"

namespace gorvane {

const ClipClass<BpBox> BP_BOX("BpBox");

BpBox::BpBox() : Clip("BpBox") {
    listen(GameData::player, &BpBox::bpUpdate);
    listen(GameData::player.bp_update_remain, &BpBox::bpUpdate);
    bpUpdate();
}

void BpBox::bpUpdate() {
    const Player& player = GameData::player;
    setText("text_bp", player.bp, "/", player.max_bp);
    setText("text_remain", shortWaitText(player.bp_update_remain.count));
    show("mc_dis", player.bp_update_remain.count > 0);
}

}  // namespace gorvane
