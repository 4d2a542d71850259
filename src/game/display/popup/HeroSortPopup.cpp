#include "game/display/popup/HeroSortPopup.h"

#include "game/data/GameData.h"
#include "game/data/TempData.h"

namespace gorvane {

HeroSortPopup::HeroSortPopup() : Popup("HeroSortPopup") {
    for (const int order : {BASIC, REVERSE, RECENT}) {
        onTap(cat("btn_sort", order), [this, order] {
            TempData::hero_sort_status = order;
            closePopup();
        });
    }
}

void HeroSortPopup::closePopup() {
    Popup::closePopup();
    GameData::player.update();
}

}  // namespace gorvane
