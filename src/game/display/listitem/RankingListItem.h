#pragma once

#include "platform/clips/Clip.h"

namespace gorvane {

class BattlePlayer;
class Guild;

/// A player's or a guild's line of a ranking. The first three have no number and no ground: the dialog paints theirs.
class RankingListItem : public Clip {
public:
    /// The frames of every ranking ground.
    enum Form { PLAYERS = 1, GUILDS = 2 };

    RankingListItem() : Clip("RankingListItem") {}

    void setData(const BattlePlayer& player);
    void setDataGuild(const Guild& guild);

    /// Writes a tag in square brackets, or a dimmed one for a player without a guild.
    static void showGuildTag(TextField& field, const std::string& tag);

private:
    void showLine(Form form, int rank, const std::string& entry_name, int score);
};

}  // namespace gorvane
