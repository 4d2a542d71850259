/*
 * Shows the selected hero with its figures, skills and worn items, together with a grid of items.
 * On entry and whenever the player changes, redraw fills the hero part through showHero and then
 * draws the grid anew. A tap on a worn item or on a grid item opens EquipInfoPopup; the page
 * itself puts nothing on or off.
 */
#include "game/display/page/bg/HeroEquipPage.h"

#include "game/data/Hero.h"
#include "game/display/Screen.h"
#include "game/display/listitem/EquipListItem.h"
#include "game/display/object/EquipMarks.h"
#include "game/display/object/HeroParts.h"
#include "game/display/object/HeroPort.h"
#include "game/display/popup/item/EquipInfoPopup.h"

namespace gorvane {
namespace {

const ClipClass<HeroEquipPage> HERO_EQUIP_PAGE("HeroEquipPage");

}  // namespace

HeroEquipPage::HeroEquipPage() : Page("HeroEquipPage") {
    // Slots count from 1, as do the names of their clips, equip1 onwards.
    for (int slot = 1; slot <= Hero::EQUIP_SLOTS; ++slot) {
        auto& cell = child<EquipListItem>(cat("equip", slot));
        // The cell is held by reference and its model is read at the tap, so the popup gets the
        // item shown then, not the one present at construction.
        cell.onTap("", [&cell] { PopupControl::open<EquipInfoPopup>(cell.model); });
    }
    onTap("btn_back", &HeroEquipPage::onBackButton);
    listenOnStage(GameData::player, &HeroEquipPage::redraw);
}

void HeroEquipPage::pageIn() {
    grid_.scroll.disable = false;
    redraw();
}

void HeroEquipPage::pageOut() {
    grid_.scroll.disable = true;
}

void HeroEquipPage::onBackButton() {
    leaveFor("hero");
}

void HeroEquipPage::redraw() {
    // Without a selected hero the former hero part stays, but the grid is still drawn.
    if (TempData::selected_hero) showHero(*TempData::selected_hero);
    drawGrid();
}

void HeroEquipPage::showHero(Hero& hero) {
    child<HeroPort>("portrait").setHero(hero, HeroPort::LARGE);
    showGradedName(text("text_name"), hero.name, hero.grade);
    setText("text_hero_level2", "Lv.", hero.level);
    showHeroGod(*this, hero);

    // Keep this ahead of the reads below, which rely on the equipment figures having been set.
    hero.setEquipStat();
    setText("text_base_atk", Numeric::commaInt(hero.get_last_atk()));
    setText("text_base_def", Numeric::commaInt(hero.get_last_def()));
    setText("text_atk", "+", Numeric::commaInt(hero.add_atk));
    setText("text_def", "+", Numeric::commaInt(hero.add_def));
    showSkill(1, hero.skill1_image, hero.skill1_name);
    showSkill(2, hero.skill2_image, hero.skill2_name);

    for (int slot = 1; slot <= Hero::EQUIP_SLOTS; ++slot) {
        auto& cell = child<EquipListItem>(cat("equip", slot));
        const EquipPtr worn = hero.getEquipModelSlot(slot);
        // An empty slot is hidden and keeps its old data, since setData is given only a real item.
        cell.visible = worn != nullptr;
        if (worn) cell.setData(worn);
    }
}

void HeroEquipPage::showSkill(int number, int image, const std::string& skill_name) {
    // An image number of 0 or less means no skill: the empty mark replaces the icon, and the name
    // is blanked whatever was passed.
    const bool has_skill = image > 0;
    show(cat("skill", number), has_skill);
    setFrame(cat("skill", number), image);
    show(cat("empty_skill", number), !has_skill);
    setText(cat("text_skill", number, "_name"), has_skill ? skill_name : "");
}

// Goes back to the top each time, so a player update or a tap on an item also gives up the scroll
// position.
void HeroEquipPage::drawGrid() {
    grid_.draw();
    grid_.scroll.gotoTop();
}

void HeroEquipPage::onItem(const EquipPtr& item) {
    PopupControl::open<EquipInfoPopup>(item);
    drawGrid();
}

}  // namespace gorvane
