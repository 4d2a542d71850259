/*
 * Helpers that list, count and label equipment for the pages and dialogs. An item whose hero_id is
 * 0 counts as unworn, both in the list and in the count.
 */
#include "game/display/object/EquipMarks.h"

#include <algorithm>

#include "game/data/Equip.h"
#include "game/data/GameData.h"
#include "game/data/define/ConstString.h"
#include "game/data/define/God.h"
#include "game/display/object/EquipIcon.h"
#include "platform/clips/Clip.h"
#include "quernkit/localization/L.h"

namespace gorvane {
namespace {

constexpr Color FULL = Color::rgb(0xFFE485);
constexpr Color ROOM_LEFT = Color::rgb(0xFF5400);

}  // namespace

std::vector<EquipPtr> unwornEquipment() {
    // Filters a copy, so the player's own list keeps its worn items.
    std::vector<EquipPtr> items = GameData::equip_list;
    std::erase_if(items, [](const EquipPtr& item) { return item->hero_id != 0; });
    return items;
}

void showEquipCount(TextField& count, TextField& capacity) {
    const auto unworn = std::ranges::count(GameData::equip_list, 0, &Equip::hero_id);
    const int max_equip = GameData::town_effect.max_equip;
    count.setText(toText(unworn));
    // Reaching the capacity already counts as full: 50 of 50 takes the FULL colour, 49 of 50 does
    // not.
    count.setColor(unworn >= max_equip ? FULL : ROOM_LEFT);
    capacity.setText(toText(max_equip));
}

void showEquipIcon(EquipIcon& icon, const Equip& equip, double x, double y, double scale) {
    icon.setData(toInt(equip.image), x, y, scale, equip.getEquipType(), equip.god_type, equip.grade);
}

void addEquipIcon(Clip& dialog, const Equip& equip, double scale) {
    // Every call adds another EquipIcon, so a second call on the same dialog would stack one
    // picture on the other.
    showEquipIcon(dialog.child<Container>("icon").add<EquipIcon>(), equip, 0, 0, scale);
}

void showGradedName(TextField& field, const std::string& name, int grade) {
    field.setText(name);
    field.setColor(Color::rgb(ConstString::getGradeColor(grade)));
}

std::string equipGodLine(int god_type) {
    // The god's name is itself a localized text, looked up first and then put into the sentence.
    return L::g("UI_TEXT.POPUP_ITEM.DESC_GOD", L::g(God::nameKey(god_type)));
}

}  // namespace gorvane
