#pragma once

#include <array>

#include "game/data/Records.h"
#include "platform/clips/Clip.h"

namespace gorvane {

class EquipIcon;

/// An owned hero in any of the town's lists. What its marks "red", "selected" and "mc_bonus" mean is up to the list.
class HeroListItem : public Clip {
public:
    HeroListItem();

    void setData(const HeroPtr& hero);

    // These also set the marks from the selections in `TempData`.
    void setDataForMaterial(const HeroPtr& hero);
    void setDataForMaterialByMix(const HeroPtr& hero);
    void setDataForDeploy(const HeroPtr& hero);

    HeroPtr model;

private:
    void showDeployment();
    void showEquipment();

    const Color level_color_ = text("text_level").style().color;
    std::array<EquipIcon*, 3> equip_icons_{};
};

}  // namespace gorvane
