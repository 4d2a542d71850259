#pragma once

#include "platform/clips/Clip.h"

namespace gorvane {

class WarBattle;

/// One fight of the war: the attacker on the left, the defender on the right.
class GuildWarRecordListItem : public Clip {
public:
    GuildWarRecordListItem() : Clip("GuildWarRecordListItem") {}

    void setData(const std::shared_ptr<WarBattle>& battle);
};

}  // namespace gorvane
