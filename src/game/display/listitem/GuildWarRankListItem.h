#pragma once

#include "platform/clips/Clip.h"

namespace gorvane {

class WarPlayer;

/// A row of the war's attack ranking, reward table or line of defence.
class GuildWarRankListItem : public Clip {
public:
    enum Mode { ATTACK = 1, REWARD, DEFENCE };

    GuildWarRankListItem() : Clip("GuildWarRankListItem") {}

    void setData(const WarPlayer& player, Mode mode);
};

}  // namespace gorvane
