#pragma once

#include "game/data/Records.h"
#include "game/display/Popup.h"

namespace gorvane {

/// Raises an item by one level: for medals at a risk, or for runes without one. It stays open for the next level.
class EquipEnchanPopup : public Popup {
public:
    explicit EquipEnchanPopup(EquipPtr equip);

private:
    void update();
    void view_desc(std::string_view column, int kind);
    /// The player has no higher level for the item to rise to.
    bool atLevelLimit() const;
    bool refusesLevel() const;
    void enhanceForMedals();
    void enhanceForRunes();

    EquipPtr model_;
    int use_cash_;
};

}  // namespace gorvane
