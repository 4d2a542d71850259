#include "game/display/page/sub/DeployPage.h"

#include <algorithm>
#include <tuple>

#include "game/data/Hero.h"
#include "game/display/Screen.h"
#include "game/display/popup/HeroPopup.h"
#include "game/logic/TownLogic.h"
#include "platform/display/Stage.h"

namespace gorvane {
namespace {

const ClipClass<DeployPage> DEPLOY_PAGE("DeployPage");

/// The heroes that can fight: the deployed ones by their slots, then the rest by grade and level.
std::vector<HeroPtr> candidates() {
    std::vector<HeroPtr> heroes = GameData::hero_list;
    std::erase_if(heroes, [](const HeroPtr& hero) {
        return hero->type == "Material" || hero->type == "Enhance" || hero->type == "MaterialFix";
    });
    std::ranges::stable_sort(heroes, std::greater(), [](const HeroPtr& hero) {
        return std::tuple(GameData::player.getOrderIdxheroId(hero->id), hero->grade, hero->level);
    });
    return heroes;
}

}  // namespace

DeployPage::DeployPage() : Page("DeployPage") {
    onTap("btn_back", &DeployPage::onBackButton);
    Stage::touch_up.register_({this, &DeployPage::release});
}

void DeployPage::pageIn() {
    TempData::deploy_state = 1;
    state = TempData::selected_deploy_type;
    setText("text_slot", L::g("UI_TEXT.DEPLOY.CHOOSE", TempData::selected_deploy_idx));
    rows_.scroll.gotoTop();
    rows_.show(candidates(), [](HeroListItem& row, const HeroPtr& hero) { row.setData(hero); });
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

std::shared_ptr<HeroListItem> DeployPage::makeRow() {
    auto made = std::make_shared<HeroListItem>();
    HeroListItem* row = made.get();
    row->onTap("", [row] { PopupControl::open<HeroPopup>(row->model, "deploy"); });
    row->touch_down.register_({this, [this, row] {
                                   pressed_ = row;
                                   row->show("selected");
                               }});
    return made;
}

void DeployPage::release() {
    if (pressed_ != nullptr) std::exchange(pressed_, nullptr)->hide("selected");
}

}  // namespace gorvane
