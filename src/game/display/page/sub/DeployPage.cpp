/*
 * Offers the heroes for the slot that FortPage::selectSlot() left in TempData, and passes the
 * chosen one to TownLogic. TempData::deploy_state is 1 between pageIn() and pageOut(), and state
 * holds the kind of slot for the same time.
 */
#include "game/display/page/sub/DeployPage.h"

#include <algorithm>
#include <tuple>

#include "game/data/HeroRules.h"
#include "game/display/Screen.h"
#include "game/display/popup/HeroPopup.h"
#include "game/logic/TownLogic.h"

namespace gorvane {
namespace {

const ClipClass<DeployPage> DEPLOY_PAGE("DeployPage");

/// The heroes that can fight: the deployed ones by their slots, then the rest by grade and level.
std::vector<HeroPtr> candidates() {
    std::vector<HeroPtr> heroes = GameData::hero_list;
    std::erase_if(heroes, [](const HeroPtr& hero) { return isMaterial(*hero); });
    // Descending by the whole tuple: among heroes with the same order index, grade 5 at level 1
    // precedes grade 4 at level 30. Full ties keep the order of the hero list.
    std::ranges::stable_sort(heroes, std::greater(), [](const HeroPtr& hero) {
        return std::tuple(GameData::player.getOrderIdxheroId(hero->id), hero->grade, hero->level);
    });
    return heroes;
}

}  // namespace

DeployPage::DeployPage() : Page("DeployPage") {
    onTap("btn_back", &DeployPage::onBackButton);
}

void DeployPage::pageIn() {
    TempData::deploy_state = 1;
    state = TempData::selected_deploy_type;
    setText("text_slot", L::g("UI_TEXT.DEPLOY.CHOOSE", Numeric::roman(TempData::selected_deploy_idx)));
    rows_.scroll.gotoTop();
    rows_.show(candidates(), [](HeroListItem& row, const HeroPtr& hero) { row.setData(hero); });
    // Has to follow show(), which settles the row count.
    show("mc_blank", rows_.size() == 0);
}

void DeployPage::pageOut() {
    state = "none";
    TempData::deploy_state = 0;
}

void DeployPage::onBackButton() {
    PageControl::load("fort");
}

void DeployPage::setDeploy(const HeroPtr& hero) {
    TownLogic::deploy(hero, TempData::selected_deploy_idx);
}

void DeployPage::openCard(const HeroPtr& hero) {
    PopupControl::open<HeroPopup>(hero, "deploy");
}

}  // namespace gorvane
