#pragma once

#include "game/data/GameData.h"
#include "game/display/Page.h"
#include "quernkit/manager/TabManager.h"

namespace gorvane {

class ScrollObject;
class TarosMap;

/// The labyrinth's four floors and the event dungeon, each a map on which a tap opens a stage's card.
class TarosGatePage : public Page {
public:
    TarosGatePage();

    void pageIn() override;
    void onBackButton() override { leaveFor("town"); }

private:
    void playerUpdated();
    void tabSelected(const std::string& tab_key);
    void drawMap();
    void mapTapped(const TouchEvent& touch);

    int floorNumber() const;
    int progress() const;
    /// The current tab's stages down to the next one, and that many beyond it.
    GameData::DungeonList stages(int beyond) const;

    ScrollObject& scroll_;
    TarosMap& map_;
    TabManager tab_;
    std::string cur_key;
    bool first_chk = false;
    bool dungeon_4th_open;
};

}  // namespace gorvane
