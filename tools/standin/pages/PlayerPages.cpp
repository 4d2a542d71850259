/*
 * Sells further hero slots for cash and pays the one-time reward for answering a review request.
 */
#include "standin/pages/Page.h"

namespace standin {
namespace {

void buyHeroSlots(Context& ctx) {
    require(ctx.player.hero_cnt < 4, "no_upgrade_slot");
    // The price rises with the count: 10 at 0, up to 40 at 3; at 4 the sale is refused.
    spend(ctx, Stock::CASH, 10 + 10 * ctx.player.hero_cnt);
    ++ctx.player.hero_cnt;
    writeTownEffect(ctx);
    writePlayer(ctx);
}

void answerReviewRequest(Context& ctx) {
    require(ctx.player.review_event == 0, "already_get_reward");
    // Set whatever the answer, so a refusal also uses up the reward.
    ctx.player.review_event = 1;
    const int runes = ctx.integer("review") == 1 ? 20 : 0;
    gain(ctx, Stock::CASH, runes);
    ctx.answer.set("review_result", runes);
    writePlayer(ctx);
}

}  // namespace

void addPlayerPages(Site& site) {
    site.page("player/Data", {}, writePlayer);
    site.page("player/doBuyHeroSlot", {}, buyHeroSlots);
    site.page("player/doReviewChk", {"review"}, answerReviewRequest);
}

}  // namespace standin
