#pragma once

#include "game/data/Records.h"
#include "platform/clips/Clip.h"

namespace gorvane {

class EquipIcon;

/// One cell of an equipment grid, or a hero's slot.
class EquipListItem : public Clip {
public:
    static constexpr int COLUMNS = 4;

    EquipListItem();

    /// Shows the item, unpicked, and works out the cell's place in a grid of that many rows. Positions count from 1.
    void setData(EquipPtr item, int position = 1, int rows = 1);

    int pos_x = 0;
    int pos_y = 0;
    /// A blank record in a filler cell.
    EquipPtr model;

private:
    EquipIcon& icon_;
};

}  // namespace gorvane
