#pragma once

#include "game/display/Page.h"
#include "game/display/object/EquipGrid.h"

namespace gorvane {

/// What the hero in hand wears, above the items that could be put on.
class HeroEquipPage : public Page {
public:
    HeroEquipPage();

    void pageIn() override;
    void pageOut() override;
    void onBackButton() override;

private:
    void redraw();
    void showHero(Hero& hero);
    void showSkill(int number, int image, const std::string& skill_name);
    void drawGrid();
    void onItem(const EquipPtr& item);

    EquipGrid grid_{*this, {this, &HeroEquipPage::onItem}};
};

}  // namespace gorvane
