#pragma once

#include "platform/clips/Clip.h"

namespace gorvane {

struct RewardToken;

/// Four slots for a reward code. Unlike the quests' strip it also shows equipment, and every shop item as itself.
class ArenaRewards : public Clip {
public:
    ArenaRewards() : Clip("ArenaRewards") {}

    /// Portraits and equipment icons are pooled under `pool_prefix` and the slot's number.
    void setData(std::string_view code, std::string_view pool_prefix);

private:
    void showToken(Clip& slot, const std::string& pool_key, const RewardToken& token);
};

}  // namespace gorvane
