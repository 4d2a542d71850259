/*
 * Tracks how long rivals are protected and writes them out as targets. Shields are saved as end
 * times and turned into seconds when asked for, so an expired one simply reads as 0. writeGrudges
 * builds its entries on writeTarget and saves the page number it settled on.
 */
#include "standin/battle/Targets.h"

#include <algorithm>
#include <string>

#include "standin/battle/Rivals.h"

namespace standin {

int shieldOf(Context& ctx, int rival_id) {
    const auto& shields = ctx.section<Targets>().shields;
    const auto found = shields.find(std::to_string(rival_id));
    return found == shields.end() ? 0 : ctx.secondsUntil(found->second);
}

void shield(Context& ctx, int rival_id, int seconds) {
    ctx.section<Targets>().shields[std::to_string(rival_id)] = ctx.now + seconds;
}

Xml writeTarget(Context& ctx, Xml parent, int rival_id, int type) {
    return writeRival(ctx, parent, World::get("rival", rival_id))
        .set({{"type", type}, {"on_battle_remain", shieldOf(ctx, rival_id)}});
}

void writeGrudges(Context& ctx) {
    constexpr int PAGE_SIZE = 7;
    Targets& targets = ctx.section<Targets>();
    const int count = static_cast<int>(targets.grudges.size());
    // Rounds up: 15 grudges make (15 + 6) / 7 = 3 pages, and an empty list still has one.
    const int pages = std::max(1, (count + PAGE_SIZE - 1) / PAGE_SIZE);
    // The saved page can lie past the end once the list has shrunk.
    targets.page = std::clamp(targets.page, 1, pages);
    const Xml list = ctx.answer.set({{"page", targets.page}, {"max_page", pages}}).add("revenge_player_list");
    for (int i = (targets.page - 1) * PAGE_SIZE; i < std::min(count, targets.page * PAGE_SIZE); ++i) {
        const Grudge& grudge = targets.grudges[i];
        writeTarget(ctx, list, grudge.rival, grudge.type)
            .set({{"counter_id", grudge.id}, {"on_revenge_remain", ctx.secondsUntil(grudge.until)}});
    }
}

}  // namespace standin
