/*
 * Shows the army slots and leads from a tapped slot to the deploy page. Slots count from 1, both
 * in the clip names and in the index handed on.
 */
#include "game/display/page/sub/FortPage.h"

#include "game/display/Screen.h"
#include "game/display/listitem/DeployListItem.h"
#include "game/display/object/BuildingHeader.h"
#include "game/display/page/bg/TownPage.h"

namespace gorvane {
namespace {

const ClipClass<FortPage> FORT_PAGE("FortPage");

}  // namespace

FortPage::FortPage() : Page("FortPage") {
    onTap("btn_close", &FortPage::onBackButton);
    for (int slot = 1; slot <= Player::ARMY_SLOTS; ++slot) {
        // Captures the number by value, since the loop variable is gone by the time of a tap.
        onTap(cat("slot", slot, "/btn_all"), [slot] { selectSlot(slot, "hero"); });
    }
    listenOnStage(GameData::player, &FortPage::update);
}

void FortPage::onBackButton() {
    leaveFor("town");
    PageControl::call("town", &TownPage::playFortMovie);
}

void FortPage::selectSlot(int slot, const std::string& kind) {
    // Both values must be stored before the load, because DeployPage::pageIn() reads them.
    TempData::selected_deploy_type = kind;
    TempData::selected_deploy_idx = slot;
    PageControl::load("deploy");
}

void FortPage::update() {
    BuildingHeader::show(*this, "요새", "Lv ");
    for (int slot = 1; slot <= Player::ARMY_SLOTS; ++slot) child<DeployListItem>(cat("slot", slot)).setData(slot);
}

}  // namespace gorvane
