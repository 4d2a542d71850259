#pragma once

#include <set>
#include <string>

#include "standin/core/Context.h"

namespace standin {

/// Whom the player named, how many named the player, and the milestones claimed for it.
struct Referrals {
    static constexpr const char* KEY = "referrals";

    std::string referrer;
    int count = 0;
    std::set<std::string> claimed;
    /// By product id - 1: '1' once bought; travels in the same element.
    std::string first_cash = "000000";

    STANDIN_SAVED(Referrals, referrer, count, claimed, first_cash)
};

/// `player_recom` and `max_recom` under the answer's root.
inline void writeReferrals(Context& ctx) {
    const Referrals& referrals = ctx.section<Referrals>();
    ctx.answer.set("max_recom", World::rows("milestone").back().integer("recom_cnt"))
        .add("player_recom", {{"recom_cnt", referrals.count}, {"is_recom", !referrals.referrer.empty()}})
        .set("first_cash", referrals.first_cash);
}

}  // namespace standin
