#pragma once

#include "platform/clips/Clip.h"

namespace gorvane {

class EventRewardBase;
struct RewardToken;

/// A referral milestone with its reward and the button that claims it.
class EventRewardListItem : public Clip {
public:
    EventRewardListItem();

    /// Also writes the milestone's `reward_array`.
    void setData(const std::shared_ptr<EventRewardBase>& milestone);

private:
    void showHero(const RewardToken& reward);
    void showGoods(const RewardToken& reward);

    std::shared_ptr<EventRewardBase> model_;
};

}  // namespace gorvane
