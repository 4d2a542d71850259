/*
 * Ranks the player among all rivals by score, and draws weighted prizes. The ranking is sorted
 * once, on construction, and the other methods only read positions from it.
 */
#include "standin/battle/Contest.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "standin/battle/Rivals.h"
#include "standin/core/Rewards.h"

namespace standin {

Scoreboard::Scoreboard(int own_score, const std::function<int(const Row&)>& score_of) {
    for (const Row& rival : World::rows("rival")) entries_.push_back({rival, score_of(rival)});
    entries_.push_back({{}, own_score});
    // Stable, and the player was added last, so a tie puts the player behind the rivals with that
    // score.
    std::ranges::stable_sort(entries_, std::greater(), &Entry::score);
}

int Scoreboard::ownRank() const {
    const auto own = std::ranges::find_if(entries_, [](const Entry& entry) { return !entry.rival; });
    return static_cast<int>(own - entries_.begin()) + 1;
}

void Scoreboard::writeRanks(Context& ctx, Xml parent, int first, int last) const {
    const Xml list = parent.add("player_list");
    for (int rank = first; rank <= std::min(last, static_cast<int>(entries_.size())); ++rank) {
        const Entry& entry = entries_[rank - 1];
        const Xml out = entry.rival ? writeRival(ctx, list, entry.rival) : writeSelf(ctx, list);
        out.set({{"rank", rank}, {"territory", entry.score}});
    }
}

void Scoreboard::writePage(Context& ctx) const {
    constexpr int PAGES = 5;
    // Rounded up: 23 entries make pages of 5, the last one shorter. The player at rank 7 is then
    // on page (7 - 1) / 5 + 1 = 2.
    const int size = (static_cast<int>(entries_.size()) + PAGES - 1) / PAGES;
    const int asked = ctx.integer("page");
    const int page = asked < 1 ? (ownRank() - 1) / size + 1 : std::min(asked, PAGES);
    writeRanks(ctx, ctx.answer.set("page", page), (page - 1) * size + 1, page * size);
}

void drawPrize(Context& ctx, const std::string& kind) {
    std::vector<Row> lots;
    // Each prize goes in as often as its weight, so weights 1 and 3 make four lots.
    for (const Row& prize : World::rows(kind)) lots.insert(lots.end(), prize.integer("weight"), prize);
    grant(ctx, ctx.pick(lots).text("reward"));
}

}  // namespace standin
