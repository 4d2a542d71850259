#pragma once

#include "game/display/Page.h"
#include "game/display/object/EquipGrid.h"

namespace gorvane {

/// The inventory of unworn equipment, where items are looked at, or picked for a sale or a mix.
class EquipPage : public Page {
public:
    EquipPage();

    /// Drops the picks and goes back to the plain list.
    void init();

    void pageIn() override;
    void pageOut() override;

private:
    enum class State { view = 1, sale, mix };

    void redraw();
    void showControls();
    void enter(State state);
    void selectForMix();
    void onItem(const EquipPtr& item);
    void pick(const EquipPtr& item);
    void sell();
    void mix();

    State state_ = State::view;
    /// In the order picked.
    std::vector<EquipPtr> material_list_;
    EquipGrid grid_{*this, {this, &EquipPage::onItem}};
};

}  // namespace gorvane
