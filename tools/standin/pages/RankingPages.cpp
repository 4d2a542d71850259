/*
 * Shows one page of the player or guild ranking, ten ranks at a time, by testing each entry's rank
 * against the page asked for.
 */
#include <algorithm>

#include "standin/battle/Rivals.h"
#include "standin/pages/Page.h"
#include "standin/social/Guilds.h"

namespace standin {
namespace {

constexpr int ROWS_A_PAGE = 10;

int shownPage(Context& ctx) {
    // Page 0 and below show page 1.
    return std::max(1, ctx.integer("page"));
}

bool isShown(Context& ctx, int rank) {
    // Subtracting 1 first keeps rank 10 on page 1, while rank 11 opens page 2.
    return (rank - 1) / ROWS_A_PAGE + 1 == shownPage(ctx);
}

void playerRanking(Context& ctx) {
    const Xml list = ctx.answer.set("page", shownPage(ctx)).add("player_list");
    for (const Row& rival : World::rows("rival")) {
        if (isShown(ctx, rivalRank(ctx, rival))) writeRival(ctx, list, rival);
    }
    // The player is written last, even with a better rank than the rivals before.
    if (isShown(ctx, playerRank(ctx.player))) writeSelf(ctx, list);
}

void guildRanking(Context& ctx) {
    const Xml list = ctx.answer.set("page", shownPage(ctx)).add("guild_list");
    int rank = 0;
    // A guild's rank is its position in this list, so `rank` must advance for hidden guilds too.
    for (const Guild* guild : rankedGuilds(ctx)) {
        if (isShown(ctx, ++rank)) writeGuild(ctx, list, *guild);
    }
}

}  // namespace

void addRankingPages(Site& site) {
    site.page("player/RankList", {"page"}, playerRanking);
    site.page("guild/RankingList", {"page"}, guildRanking);
}

}  // namespace standin
