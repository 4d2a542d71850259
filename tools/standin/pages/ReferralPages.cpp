/*
 * Handles referrals: the player names a referrer for a one-time sum, and earns milestones by
 * referral count. `progressOf` derives a milestone's state from the count and the set of claimed
 * names in the `Referrals` section. `milestoneList` shows that state and `claim` acts on it,
 * sending the reward by mail instead of granting it directly.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "standin/battle/Rivals.h"
#include "standin/pages/Page.h"
#include "standin/social/Mailbox.h"
#include "standin/social/Referrals.h"

namespace standin {
namespace {

// The numbers go into the answer as `is_get`, so the order must stay.
enum Progress { NOT_EARNED, CLAIMABLE, CLAIMED };

constexpr int REFERRAL_RUNES = 20;
constexpr int VETERAN_REFERRALS = 7;

Progress progressOf(const Referrals& referrals, const Row& milestone) {
    // Asked first, since a claimed milestone that meets its count would otherwise show as
    // claimable.
    if (referrals.claimed.contains(milestone.text("name"))) return CLAIMED;
    return referrals.count >= milestone.integer("recom_cnt") ? CLAIMABLE : NOT_EARNED;
}

void milestoneList(Context& ctx) {
    const Xml list = ctx.answer.add("event_reward_list");
    for (const Row& milestone : World::rows("milestone")) {
        // `shown` replaces the reward for display; `claim` sends the one in `reward`.
        const std::string reward = milestone.text(milestone.has("shown") ? "shown" : "reward");
        list.add("event_reward", {{"reward", shownReward(reward)}, {"etc", rewardName(reward)}})
            .copy(milestone, {"name", "recom_cnt"})
            .set("is_get", static_cast<int>(progressOf(ctx.section<Referrals>(), milestone)));
    }
    writeReferrals(ctx);
}

void nameReferrer(Context& ctx) {
    Referrals& referrals = ctx.section<Referrals>();
    // A referrer once stored blocks a second one.
    require(referrals.referrer.empty(), "already_get_reward");
    referrals.referrer = ctx.text("name");
    require(referrals.referrer != ctx.player.name, "no_recom_self");
    require(static_cast<bool>(rivalNamed(referrals.referrer)), "no_search_name_recom");
    gain(ctx, Stock::CASH, REFERRAL_RUNES);
    ctx.answer.set("get_cash", REFERRAL_RUNES);
    writeReferrals(ctx);
    writePlayer(ctx);
}

void claim(Context& ctx) {
    const std::vector<Row>& milestones = World::rows("milestone");
    const auto milestone =
        std::ranges::find(milestones, ctx.text("name"), [](const Row& row) { return row.text("name"); });
    Referrals& referrals = ctx.section<Referrals>();
    // Lets a claimed milestone through, so that the `insert` below refuses it with its own
    // message: `second` is false for a name already in the set.
    require(milestone != milestones.end() && progressOf(referrals, *milestone) != NOT_EARNED, "invalid_event_reward");
    require(referrals.claimed.insert(ctx.text("name")).second, "already_get_reward");
    deliverMail(ctx, HERALD, "Referral reward", "Word of your city has spread. Take this with the thanks of Olympus.",
                milestone->text("reward"));
    writePlayer(ctx);
}

void seed(Context& ctx, bool veteran) {
    Referrals& referrals = ctx.section<Referrals>();
    if (!veteran) return;
    referrals.count = VETERAN_REFERRALS;
    // The first milestone counts as taken, so a veteran's list starts with a claimed entry.
    referrals.claimed = {World::rows("milestone").at(0).text("name")};
    referrals.first_cash = "010000";
}

}  // namespace

void addReferralPages(Site& site) {
    site.on_seed.push_back(seed);
    site.on_user_login.push_back(writeReferrals);
    site.page("player/RecomList", {}, milestoneList);
    site.page("player/doRecom", {"name"}, nameReferrer);
    site.page("player/doRecomReward", {"name"}, claim);
}

}  // namespace standin
