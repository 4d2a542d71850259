#pragma once

#include <vector>

#include "game/common/display/ScrollObject.h"
#include "game/data/Records.h"

namespace gorvane {

class EquipListItem;

/// The unworn equipment in four scrolling columns, on the parts `list` and `bar_up` of a page.
class EquipGrid : public Lifetime {
public:
    /// Filler cells take no taps.
    EquipGrid(Clip& page, Callback<const EquipPtr&> on_tap);

    void draw(const std::vector<EquipPtr>& picks = {});

    ScrollObject& scroll;

private:
    EquipListItem& cellAt(int position);

    Clip& page_;
    Callback<const EquipPtr&> on_tap_;
    std::vector<EquipListItem*> cells_;
};

}  // namespace gorvane
