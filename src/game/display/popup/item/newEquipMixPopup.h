#pragma once

#include <vector>

#include "game/data/Records.h"
#include "game/display/Popup.h"

namespace gorvane {

/// Asks whether a mix is to be paid in medals or in runes.
class newEquipMixPopup : public Popup {  // NOLINT(readability-identifier-naming)
public:
    newEquipMixPopup(std::vector<EquipPtr> list, int grade);

    /// Also ends the inventory's mix selection.
    void closePopup() override;

private:
    void mixForMedals();
    void mixForRunes();
    void confirm(std::string question, bool cash) const;

    std::vector<EquipPtr> material_list_;
};

}  // namespace gorvane
