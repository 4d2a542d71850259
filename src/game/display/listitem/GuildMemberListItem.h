#pragma once

#include "platform/clips/Clip.h"

namespace gorvane {

class GuildMember;

/// A row of the roster, with the two trades that guild mates make.
class GuildMemberListItem : public Clip {
public:
    GuildMemberListItem();

    void setData(std::shared_ptr<GuildMember> member);

private:
    void showTrades();
    void onReq();
    void onAck();

    std::shared_ptr<GuildMember> memberData;
};

}  // namespace gorvane
