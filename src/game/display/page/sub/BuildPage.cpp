/*
 * Lists the buildings and keeps the rows current while the player or the remaining build time
 * changes. The first update() sorts and fills the list; later ones only refresh the rows, so their
 * order holds. Scrolling is enabled between pageIn() and pageOut().
 */
#include "game/display/page/sub/BuildPage.h"

#include <algorithm>

#include "game/data/base/BuildBase.h"
#include "game/display/Screen.h"
#include "game/display/object/BuildingHeader.h"
#include "game/display/page/bg/TownPage.h"

namespace gorvane {
namespace {

const ClipClass<BuildPage> BUILD_PAGE("BuildPage");

}  // namespace

BuildPage::BuildPage() : Page("BuildPage") {
    onTap("btn_close", &BuildPage::onBackButton);
    listenOnStage(GameData::player, &BuildPage::update);
    listenOnStage(GameData::player.build_remain, &BuildPage::update);
}

void BuildPage::pageIn() {
    rows_.scroll.disable = false;
    update();
}

void BuildPage::pageOut() {
    rows_.scroll.disable = true;
}

void BuildPage::onBackButton() {
    PageControl::unload(*this);
    PageControl::call("town", &TownPage::playBuildMovie);
    PageControl::load("town");
}

void BuildPage::update() {
    BuildingHeader::show(*this, "건설기지");
    if (rows_.size() > 0) return rows_.refresh();
    // A copy, so that sorting leaves the shared list in its own order.
    std::vector<BuildBasePtr> buildings = GameData::build_list;
    std::ranges::stable_sort(buildings, {}, &BuildBase::state_order);
    rows_.show(std::move(buildings), &BuildListItem::setData);
}

}  // namespace gorvane
