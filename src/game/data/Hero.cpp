/*
 * Joins a hero's bound fields with the template and works out stats and worn equipment from both.
 * Binding copies the template values in, so the hero models must be loaded before heroes are
 * bound. Equipment is looked up in the store at each call, but its summed bonus changes only
 * through setEquipStat.
 */
#include "game/data/Hero.h"

#include "game/data/Equip.h"
#include "game/data/GameData.h"
#include "game/data/LevelShare.h"
#include "game/data/Lookup.h"
#include "game/data/TempData.h"
#include "game/data/Value.h"
#include "game/data/model/HeroModel.h"
#include "platform/base/Numbers.h"

namespace gorvane {

void Hero::setData(const Xml& element) {
    if (!element) return;
    // Must come first: the template is looked up by the `model_id` that this binds.
    Bean::setData(element);
    setDataModel();
}

void Hero::setDataModel() {
    const HeroModelPtr model = GameData::getHeroModel(model_id);
    // Without a template the copied fields keep what they had, which is zero or empty text on a
    // new hero.
    if (!model) return;
    name = model->name;
    desc = model->desc;
    grade = model->grade;
    image = toInt(model->image);
    god_type = model->god;
    unit = model->unit;
    base_atk = model->base_atk;
    base_def = model->base_def;
    ext_atk = model->ext_atk;
    ext_def = model->ext_def;
    type2 = model->type2;
}

void Hero::setDataClone(const Hero& other) {
    // Template values and equipment sums are not among these fields; setDataModel and setEquipStat
    // bring them up to date.
    copyNodes(other);
}

void Hero::setEquipStat() {
    // The loop adds to the sums, so without this a second call would count the equipment twice.
    clearBonus();
    for (int slot = 1; slot <= EQUIP_SLOTS; ++slot) {
        if (const EquipPtr worn = getEquipModelSlot(slot)) addBonus(*worn);
    }
}

int Hero::get_normal_atk() const {
    // Level 1 has the bare base. A base of 100 with 2.5 a level gives 100 + 4 * 2.5 = 110 at level
    // 5.
    return toInt(base_atk + (level - 1) * diff_atk);
}

int Hero::get_normal_def() const {
    return toInt(base_def + (level - 1) * diff_def);
}

int Hero::get_enhance_atk() const {
    // `atk` includes evolution but not equipment: 130 against a normal 110 means that evolution
    // added 20.
    return atk - get_normal_atk();
}

int Hero::get_enhance_def() const {
    return def - get_normal_def();
}

int Hero::get_model_atk(int at_level) const {
    const HeroModelPtr model = GameData::getHeroModel(model_id);
    // The growth comes from the template's own get_atk, not from this hero's `diff_atk`.
    return model ? evolved(model->get_atk(at_level)) : 0;
}

int Hero::get_model_def(int at_level) const {
    const HeroModelPtr model = GameData::getHeroModel(model_id);
    return model ? evolved(model->get_def(at_level)) : 0;
}

int Hero::evolved(int stat) const {
    // The steps add up and do not compound: were the value 0.25, a stat of 200 with `enhance` 2
    // would become 200 * 1.5 = 300.
    return enhance > 0 ? toInt(stat * (1 + Value::getV("ValueHeroEnhan") * enhance)) : stat;
}

double Hero::getExpPercent() const {
    constexpr int FULL_BAR_LEVEL = 30;
    // From level 30 on, the bar is full whatever the experience.
    return level >= FULL_BAR_LEVEL ? 1 : levelShare(*this, exp);
}

int Hero::get_type() const {
    if (type == "MaterialFix") return 1;
    if (type == "Enhance") return 2;
    if (type == "Material") return 3;
    return 10;
}

int Hero::get_comp_order() const {
    // With nobody selected, all heroes get the same key, so it does not affect their order.
    if (!TempData::selected_hero) return 11;
    return model_id == TempData::selected_hero->model_id ? 1 : 10;
}

bool Hero::have_equip() const {
    return equip1 != 0 || equip2 != 0 || equip3 != 0;
}

bool Hero::chkEquip(int equip_id) const {
    // Expects the id of a piece: 0 would match an empty slot.
    return equip1 == equip_id || equip2 == equip_id || equip3 == equip_id;
}

EquipPtr Hero::getEquipModelSlot(int slot) const {
    const int equip_id = nthOf(slot, {equip1, equip2, equip3});
    // Null also comes back for an id that the store does not hold, so callers must check even when
    // the slot is filled.
    return equip_id == 0 ? nullptr : GameData::getEquip(equip_id);
}

int Hero::getEquipImageSlot(int slot) const {
    const EquipPtr worn = getEquipModelSlot(slot);
    return worn ? toInt(worn->image) : 0;
}

int Hero::getEquipGodTypeSlot(int slot) const {
    const EquipPtr worn = getEquipModelSlot(slot);
    return worn ? worn->god_type : 0;
}

int Hero::getEquipTypeSlot(int slot) const {
    const EquipPtr worn = getEquipModelSlot(slot);
    return worn ? worn->getEquipType() : 0;
}

int Hero::getEquipGradeSlot(int slot) const {
    const EquipPtr worn = getEquipModelSlot(slot);
    return worn ? worn->grade : 0;
}

}  // namespace gorvane
