#pragma once

#include <functional>
#include <string>
#include <vector>

#include "standin/core/Context.h"

/// What the event and the raid share: a ranking by score, and a draw paid in coins.
namespace standin {

/// All rivals and the player, the highest score first.
class Scoreboard {
public:
    Scoreboard(int own_score, const std::function<int(const Row& rival)>& score_of);

    int ownRank() const;
    /// A `player_list` of the ranks `first` to `last`, with each score in place of the territory.
    void writeRanks(Context& ctx, Xml parent, int first, int last) const;
    /// Answers with the requested one of five pages; with the player's own when none is named.
    void writePage(Context& ctx) const;

private:
    struct Entry {
        /// False for the player.
        Row rival;
        int score;
    };

    std::vector<Entry> entries_;
};

/// Grants one of the <kind weight reward/> rows.
void drawPrize(Context& ctx, const std::string& kind);

}  // namespace standin
