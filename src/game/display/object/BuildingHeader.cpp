/*
 * Writes a building's level and current effect into the page's mc_building clip, or hides that
 * clip when the key has no building, so that no earlier text stays in view.
 */
#include "game/display/object/BuildingHeader.h"

#include "game/data/GameData.h"
#include "game/data/base/BuildBase.h"
#include "platform/clips/Clip.h"

namespace gorvane {

void BuildingHeader::show(Clip& page, std::string_view building_key, std::string_view level_prefix) {
    const BuildBasePtr building = GameData::getBuildBase(building_key);
    page.show("mc_building", building != nullptr);
    if (!building) return;
    page.setText("mc_building/text_level", level_prefix, building->level);
    page.setText("mc_building/text_effect", building->getCurrEffectStr());
}

}  // namespace gorvane
