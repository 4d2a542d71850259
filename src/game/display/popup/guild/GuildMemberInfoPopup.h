#pragma once

#include "game/display/Popup.h"

namespace gorvane {

class GuildMember;

/// One member's card, with what the player's grade allows to be done to that member.
class GuildMemberInfoPopup : public Popup {
public:
    explicit GuildMemberInfoPopup(std::shared_ptr<GuildMember> shown_member);

private:
    void redraw();
    void showRights();
    void offer(std::string_view action, bool offered);
    void reportNewGrade();
    void askAbout(std::string_view key, Callback<> ok) const;

    std::shared_ptr<GuildMember> member;
    /// At the last redraw; 0 before the first.
    int grade = 0;
};

}  // namespace gorvane
