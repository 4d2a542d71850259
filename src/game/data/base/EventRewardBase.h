#pragma once

#include <string>

#include "game/data/RewardEntry.h"
#include "quernkit/data/Bean.h"

namespace gorvane {

/// A milestone of the referral programme.
class EventRewardBase : public Bean {
public:
    /// The values of `is_get`.
    enum State { NOT_EARNED = 0, CLAIMABLE = 1, CLAIMED = 2 };

    /// The key by which it is claimed.
    std::string name = declareNode("name", &name);
    /// One token of a reward code string.
    std::string reward = declareNode("reward", &reward);
    int is_get = declareNode("is_get", &is_get);
    /// The referrals that it takes.
    int recom_cnt = declareNode("recom_cnt", &recom_cnt);
    /// The name of a hero reward.
    std::string etc = declareNode("etc", &etc);

    /// What the claim's toast shows; the row that draws the milestone fills it in.
    RewardEntry reward_array;
};

}  // namespace gorvane
