#pragma once

#include "platform/clips/Clip.h"

namespace gorvane {

class Guild;

/// One entry of the guild directory.
class GuildListItem : public Clip {
public:
    GuildListItem() : Clip("GuildListItem") {}

    void setData(const Guild& guild);
};

}  // namespace gorvane
