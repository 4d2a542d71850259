/*
 * Binds an equipment record to a grid cell and computes where the cell belongs, leaving the
 * position in pos_x and pos_y.
 */
#include "game/display/listitem/EquipListItem.h"

#include <algorithm>

#include "game/data/Equip.h"
#include "game/display/object/EquipIcon.h"
#include "game/display/object/EquipMarks.h"
#include "platform/display/ClipLibrary.h"

namespace gorvane {
namespace {

const ClipClass<EquipListItem> EQUIP_LIST_ITEM("EquipListItem");

constexpr int LEFT = 50, TOP = 20;
constexpr int COLUMN_WIDTH = 156, ROW_HEIGHT = 145;
constexpr Point ICON_AT{14, 6};
constexpr double ICON_SCALE = 0.42;

}  // namespace

EquipListItem::EquipListItem() : Clip("EquipListItem"), icon_(child<Container>("icon").add<EquipIcon>()) {}

void EquipListItem::setData(EquipPtr item, int position, int rows) {
    model = std::move(item);
    pos_x = LEFT + (position - 1) % COLUMNS * COLUMN_WIDTH;
    // Positions past the last row are held in it. Position 6 is column 1, row 1, so it lands at x
    // 206, y 165 in a grid of two rows; with rows at 1 its y stays 20.
    pos_y = TOP + std::min((position - 1) / COLUMNS, rows - 1) * ROW_HEIGHT;
    showEquipIcon(icon_, *model, ICON_AT.x, ICON_AT.y, ICON_SCALE);
    hide("mc_selected");
    show("mc_new", model->view_new);
}

}  // namespace gorvane
