/*
 * Sells random heroes and equipment. Both summon pages first go through paidOffer, which finds the
 * offer, takes the payment and reports the quest progress. They then draw a grade from the offer's
 * odds and a random model of that grade. Paying with runes also earns bonus points, which can
 * later pay for a summon themselves.
 */
#include <algorithm>
#include <string>

#include "standin/pages/Page.h"
#include "standin/social/Armoury.h"

namespace standin {
namespace {

enum OfferType { RUNES_KEY_OR_BONUS = 1, RUNES_ONLY, MEDALS };
enum Payment { PRICE, RUNES, KEY, BONUS };

constexpr int GOLDEN_KEY = 1;
constexpr int BONUS_POINTS = 5;

void offerList(Context& ctx) {
    const Xml list = ctx.answer.add("gamble_model_list");
    for (const Row& offer : World::rows("offer")) {
        list.add("gamble_model", {{"available", 1}})
            .copy(offer, {"id", "idx", "name", "image", "type", "cost", "count"});
    }
}

// The odds are percentages for grade 1 upwards. With "50 30 20", a roll of 65 drops to 15 and then
// to -15, which gives grade 2. If the odds add up to less than 100, the last grade takes the rest.
int drawGrade(Context& ctx, const Row& offer) {
    int grade = 0, roll = ctx.random(1, 100);
    for (const std::string& percent : split(offer.text("odds"), ' ')) {
        ++grade;
        if ((roll -= toInt(percent)) <= 0) break;
    }
    return grade;
}

void pay(Context& ctx, const Row& offer) {
    // The two types differ: the first is the offer's kind from its row, the second the payment
    // chosen in the request.
    const int type = offer.integer("type"), payment = ctx.integer("type");
    // Offers of the first kind take runes, a key or bonus points, and the others take only their
    // plain price.
    require(type == RUNES_KEY_OR_BONUS ? payment >= RUNES && payment <= BONUS : payment == PRICE, "invalid_type");
    int& points = ctx.player.gacha_point;
    if (payment == BONUS) {
        spendFrom(points, BONUS_POINTS, "not_enough_bonus");
    } else if (payment == KEY) {
        spendFrom(itemAmount(ctx, GOLDEN_KEY), 1, "not_enough_ticket");
        writeItem(ctx, ctx.answer, GOLDEN_KEY);
    } else {
        spend(ctx, type == MEDALS ? Stock::MEDAL : Stock::CASH, offer.integer("cost"));
        // Points stop at five, the price of one bonus summon, so further rune payments earn
        // nothing until they are spent.
        if (payment == RUNES) points = std::min(BONUS_POINTS, points + 1);
    }
}

// The kind names the table to search, so the same gacha_id can mean different offers for heroes
// and equipment.
Row paidOffer(Context& ctx, const char* kind) {
    const Row offer = World::find(kind, ctx.integer("gacha_id"));
    require(static_cast<bool>(offer), "invalid_id");
    pay(ctx, offer);
    progress(ctx, "Gacha");
    return offer;
}

void summonHeroes(Context& ctx) {
    const Row offer = paidOffer(ctx, "offer");
    require(hasRoomForHeroes(ctx.state, offer.integer("count")), "max_count_hero");
    const Xml list = ctx.answer.add("hero_list");
    // The grade is drawn anew for each hero, so one summon can mix grades.
    for (int i = 0; i < offer.integer("count"); ++i) {
        writeHero(list, addHero(ctx, randomHeroModel(ctx, drawGrade(ctx, offer))));
    }
    writePlayer(ctx);
}

void summonEquip(Context& ctx) {
    const Row offer = paidOffer(ctx, "shrine");
    require(hasRoomForEquip(ctx.state), "max_count_equip");
    writeEquip(ctx.answer.add("equip_list"), addEquip(ctx, randomEquipModel(ctx, drawGrade(ctx, offer))));
    writePlayer(ctx);
}

}  // namespace

void addSummonPages(Site& site) {
    // Veterans start two points short of a bonus summon.
    site.on_seed.push_back([](Context& ctx, bool veteran) { ctx.player.gacha_point = veteran ? 3 : 0; });
    site.page("cash/GambleList", {}, offerList);
    site.page("cash/doGacha", {"gacha_id", "type", "quest"}, summonHeroes);
    site.page("cash/doEquipGacha", {"gacha_id", "type", "quest"}, summonEquip);
}

}  // namespace standin
