/*
 * Shows the hero and troop that stand in one army slot. The slot number does three jobs: it looks
 * up the hero, picks the clip's frame and, on a tap, names the slot to support. An empty slot gets
 * the cover and a disabled button, and setHero is skipped because it dereferences the hero.
 */
#include "game/display/listitem/DeployListItem.h"

#include "game/data/Hero.h"
#include "game/data/base/ResearchBase.h"
#include "game/display/Screen.h"
#include "game/display/object/HeroParts.h"
#include "game/display/object/HeroPort.h"
#include "game/logic/TownLogic.h"

namespace gorvane {
namespace {

const ClipClass<DeployListItem> DEPLOY_LIST_ITEM("DeployListItem");

}  // namespace

DeployListItem::DeployListItem() : Clip("DeployListItem") {
    onTap("btn_support", [this] { TownLogic::setSupport(deploy_idx); });
}

void DeployListItem::setData(int slot) {
    deploy_idx = slot;
    hero = GameData::player.getDeployHero(slot);
    gotoAndStop(slot);
    show("check", slot == GameData::player.deploy_select);
    show("mc_cover", !hero);
    show("mc_hero", hero != nullptr);
    setEnabled("btn_support", hero != nullptr);
    if (hero) setHero();
}

void DeployListItem::setHero() {
    // Comes before the stats are read, so the texts below show the values it leaves in the hero.
    hero->setEquipStat();
    child<HeroPort>("mc_port").setHero(*hero, HeroPort::LARGEST);
    show("mc_god", hero->god_type > 0);
    setFrame("mc_god", hero->god_type);
    setText("text_level", "Lv.", hero->level);
    showHeroName(*this, *hero);
    setText("text_atk", hero->atk, "(+", toInt(hero->add_atk), ")");
    setText("text_def", hero->def, "(+", toInt(hero->add_def), ")");

    const ResearchBasePtr troop = GameData::getResearch(hero->unit);
    show("mc_troop", troop != nullptr);
    // Everything below reads the troop record, so a hero whose unit has none stops here with
    // mc_troop hidden.
    if (!troop) return;
    setFrame("mc_army", troop->army_type);
    setText("text_troop", troop->name);
    setText("text_amount", Numeric::commaInt(troop->getAmount()));
}

}  // namespace gorvane
