/*
 * Shows whether an enhancement worked, with the old and new levels if it did and the item is
 * known; any other mode changes nothing.
 */
#include "game/display/toast/EquipEnchanToast.h"

#include "game/data/Equip.h"
#include "quernkit/localization/L.h"

namespace gorvane {

EquipEnchanToast::EquipEnchanToast() : Toast("EquipEnchanToast") {}

void EquipEnchanToast::setData(int mode, int result, const EquipPtr& item) {
    if (mode != ENHANCEMENT) return;
    const bool success = result == 1;
    setFrame("mc_title", success ? 1 : 2);
    setText("text_msg", L::g(success ? "UI_TEXT.POPUP_ITEM_ENCHANT.ENCHANT_SUCCESS_RESULT"
                                     : "UI_TEXT.POPUP_ITEM_ENCHANT.ENCHANT_FAIL_RESULT"));
    show("mc_levels", success && item);
    if (!item) return;
    // The item already carries its new level, so at level 8 the pair reads 7 and 8.
    setText("text_desc1", "Lv.", item->level - 1.0);
    setText("text_desc2", "Lv.", item->level);
}

}  // namespace gorvane
