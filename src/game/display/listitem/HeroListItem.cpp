/*
 * Draws an owned hero's row and marks it according to the list it appears in. setData resets the
 * marks and fills the whole row, and the setDataFor variants call it first, then adjust the marks
 * from the selections in TempData. Those selections are read once, so a changed selection needs
 * another call.
 */
#include "game/display/listitem/HeroListItem.h"

#include <algorithm>

#include "game/data/GameData.h"
#include "game/data/Hero.h"
#include "game/data/TempData.h"
#include "game/display/object/EquipIcon.h"
#include "game/display/object/HeroParts.h"
#include "game/display/object/HeroPort.h"

namespace gorvane {
namespace {

constexpr Color MAX_LEVEL_COLOR = Color::rgb(0xFFC600);
constexpr double EQUIP_SCALE = 0.18;

}  // namespace

HeroListItem::HeroListItem() : Clip("HeroListItem") {
    // Clip parts count from 1 and the array from 0, so equip1 ends up at index 0.
    for (int slot = 1; EquipIcon * &icon : equip_icons_) {
        icon = &child<Container>(cat("equip", slot++)).add<EquipIcon>();
    }
}

void HeroListItem::setData(const HeroPtr& hero) {
    model = hero;
    hide("mc_bonus");
    hide("selected");
    child<HeroPort>("mc_port").setHero(*hero, HeroPort::LARGEST);
    showHeroName(*this, *hero);
    setText("text_level", "Lv ", hero->level);
    // level_color_ was read from the field when the row was built, so a reused row gets its normal
    // colour back after a hero at the maximum level.
    text("text_level").setColor(hero->level >= hero->max_level ? MAX_LEVEL_COLOR : level_color_);
    showHeroStats(*this, *hero);
    showDeployment();
    setText("text_skill1_name", showSkillIcon(*this, "mc_skill1", hero->skill1_image) ? hero->skill1_name : "");
    setText("text_skill2_name", showSkillIcon(*this, "mc_skill2", hero->skill2_image) ? hero->skill2_name : "");
    showHeroGod(*this, *hero);
    showEquipment();
}

void HeroListItem::setDataForMaterial(const HeroPtr& hero) {
    setData(hero);
    show("selected", std::ranges::count(TempData::selected_comp_material, hero) > 0);
}

void HeroListItem::setDataForMaterialByMix(const HeroPtr& hero) {
    setData(hero);
    show("selected", hero == TempData::selected_material_hero);
}

void HeroListItem::setDataForDeploy(const HeroPtr& hero) {
    setData(hero);
    if (hero == TempData::selected_deploy_hero) {
        show("selected");
        show("red");
    } else if (GameData::getHeroDeployIdx(hero->id) == TempData::selected_deploy_idx) {
        hide("red");
    }
}

void HeroListItem::showDeployment() {
    const int slot = GameData::getHeroDeployIdx(model->id);
    // A slot outside 1 to ARMY_SLOTS means that the hero is not deployed. The answer is also
    // written to the hero record itself, so other holders of the record see it.
    model->temp_red = slot >= 1 && slot <= Player::ARMY_SLOTS;
    show("red", model->temp_red);
    show("mc_army", model->temp_red);
    setFrame("mc_army", slot);
}

void HeroListItem::showEquipment() {
    for (int slot = 1; slot <= Hero::EQUIP_SLOTS; ++slot) {
        EquipIcon& icon = *equip_icons_.at(slot - 1);
        const int image = model->getEquipImageSlot(slot);
        icon.visible = image != 0;
        // An image of 0 is an empty slot. Its icon is hidden without being refilled, so visibility
        // must be set again for each hero.
        if (!icon.visible) continue;
        icon.setData(image, 0, 0, EQUIP_SCALE, model->getEquipTypeSlot(slot), model->getEquipGodTypeSlot(slot),
                     model->getEquipGradeSlot(slot));
    }
}

}  // namespace gorvane
