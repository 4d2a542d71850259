#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/Records.h"

namespace gorvane {

class Clip;
class EquipIcon;
class TextField;

/// The inventory, in the order of arrival.
std::vector<EquipPtr> unwornEquipment();
/// The size of the inventory, in another colour once it is full, and its capacity.
void showEquipCount(TextField& count, TextField& capacity);

void showEquipIcon(EquipIcon& icon, const Equip& equip, double x, double y, double scale);
/// Puts the item's picture into the empty group `icon` of a dialog.
void addEquipIcon(Clip& dialog, const Equip& equip, double scale);
/// Writes the name of a hero or an item in the colour of its grade.
void showGradedName(TextField& field, const std::string& name, int grade);

/// Says whose heroes can wear an item of that god.
std::string equipGodLine(int god_type);

}  // namespace gorvane
