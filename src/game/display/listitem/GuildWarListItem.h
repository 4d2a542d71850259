#pragma once

#include "game/display/listitem/MapMarker.h"

namespace gorvane {

/// One defender on the war map, with what is left of its troops and its place in the line.
class GuildWarListItem : public MapMarker {
public:
    GuildWarListItem() : MapMarker("GuildWarListItem") {}

    void setDataBattle(const BattlePlayerPtr& defender, bool animate = false, int idx = 1);

private:
    void ani_end() override;
};

}  // namespace gorvane
