#pragma once

#include "platform/clips/Clip.h"

namespace gorvane {

class GuildMember;
class HeroModel;

/// The hero that a guild mate lends, covered while it rests.
class SupportListItem : public Clip {
public:
    SupportListItem() : Clip("SupportListItem") {}

    void setData(std::shared_ptr<GuildMember> member);

    std::shared_ptr<GuildMember> model;
    /// The hero is resting.
    bool battle_lock = false;

private:
    void showHero(const HeroModel& hero, int level);
    void startRest();
    void protectRemain();
    void unreg();

    int remain_support = 0;
};

}  // namespace gorvane
