/*
 * Works out which magic step comes next for an item and shows its effect and its price in cubes.
 * The constructor stores the price and the number of cubes held, and `start` compares those two
 * before it passes the item on to the confirming dialog.
 */
#include "game/display/popup/item/EquipMagicPopup.h"

#include <algorithm>

#include "game/data/Equip.h"
#include "game/display/Screen.h"
#include "game/display/object/EquipMarks.h"
#include "game/display/popup/item/EquipMagicStartPopup.h"

namespace gorvane {
namespace {

constexpr double ICON_SCALE = 0.5;

// Attack wins if both flags are set, and neither gives an empty text.
std::string kindText(bool attack, bool defence) {
    if (attack) return L::g("UI_TEXT.POPUP_ITEM_MAGIC.DESC_ATK");
    return defence ? L::g("UI_TEXT.POPUP_ITEM_MAGIC.DESC_DEF") : "";
}

// Without magic, the item's type decides the wording: weapons and accessories get attack, armour
// gets defence. With magic, `magic_effect` is split at the star, so "A*2.5" reads as attack and
// 2.5, while a text without a star gives 0.0.
std::string nextMagicInfo(const Equip& equip) {
    if (equip.magic <= 0) {
        const std::string& type = equip.equip_type;
        return L::g("UI_TEXT.POPUP_ITEM_MAGIC.DESC_NORMAL",
                    kindText(type == "Weapon" || type == "Accessory", type == "Armor"));
    }
    const std::vector<std::string> parts = split(equip.magic_effect, '*');
    const double amount = parts.size() > 1 ? toReal(parts[1]) : 0;
    return L::g("UI_TEXT.POPUP_ITEM_MAGIC.DESC_MAGIC", kindText(parts[0] == "A", parts[0] == "D"), toFixed(amount, 1),
                equip.magic);
}

}  // namespace

EquipMagicPopup::EquipMagicPopup(EquipPtr equip) : Popup("EquipMagicPopup"), equip_(std::move(equip)) {
    addEquipIcon(*this, *equip_, ICON_SCALE);
    setText("text_equip_name", equip_->name);
    setText("text_equip_level", "Lv.", equip_->level);
    setText("text_equip_god", equipGodLine(equip_->god_type));
    setText("text_info_magic", nextMagicInfo(*equip_));

    // One step above the magic held, kept within 1 to 4: magic 2 gives tier 3, with tiers 1 and 2
    // marked complete, and magic 4 stays at tier 4.
    const int next_tier = std::clamp(equip_->magic, 0, STEPS - 1) + 1;
    for (int tier = 1; tier <= STEPS; ++tier) {
        // The labels are numbered two above the tier, so tier 1 fills `text_cube_3`.
        setText(cat("text_cube_", tier + 2), GameData::player.getCubeCount(tier));
        show(cat("mc_complete_", tier), tier < next_tier);
    }
    cost_cube_ = Value::getInt(cat("ValueMagic", next_tier));
    cubes_held_ = GameData::player.getCubeCount(next_tier);
    setFrame("mc_cube_image", next_tier);
    setText("text_cost", "x", cost_cube_);

    onTap("mc_start_magic", &EquipMagicPopup::start);
    onTap("btn_cancel", &EquipMagicPopup::closePopup);
}

void EquipMagicPopup::start() {
    if (cost_cube_ > cubes_held_) return tell("UI_TEXT.POPUP_ITEM_MAGIC.NEED_MORE_CUBE");
    PopupControl::open<EquipMagicStartPopup>(equip_);
    closePopup();
}

}  // namespace gorvane
