/*
 * Sells shop items for cash and carries out their effects. Buying charges the player and raises
 * the item's count in the bag, using takes one out again, and a third request charges and applies
 * the effect without the bag in between. Both ways of using end in apply, which reads the kind of
 * effect from the item's own row. Two town pages fill one mine each for cash. Whatever a request
 * may not do is refused with an error code, and the handlers that change something finish by
 * writing the player.
 */
#include <algorithm>
#include <map>
#include <string>

#include "standin/pages/Page.h"
#include "standin/social/Mailbox.h"
#include "standin/social/Store.h"

namespace standin {
namespace {

// Ids of items whose cost is the price of filling a mine from the town screen.
constexpr int FULL_GOLD_MINE = 710;
constexpr int FULL_MANA_MINE = 711;

// Items that are not for sale are listed as well, with on_shop false, which is worked out from
// shop_type. The row's seconds go out under the name value.
void modelList(Context& ctx) {
    const Xml list = ctx.answer.add("cash_item_model_list");
    for (const Row& item : World::rows("item")) {
        list.add("cash_item_model", {{"on_shop", item.integer("shop_type") > 0}, {"value", item.integer("seconds")}})
            .copy(item, {"id", "name", "desc", "image", "cost", "type", "category", "shop_type", "use_type"});
    }
}

// An unknown item_id yields a row that tests false, so it is refused here before a caller reads a
// column from it.
Row requestedItem(Context& ctx) {
    const Row item = World::find("item", ctx.integer("item_id"));
    require(static_cast<bool>(item), "invalid_item");
    return item;
}

// An item with a shop_type of 0 is refused with the same code as an unknown one. The price is
// taken here, so a caller has only to hand over the goods and must call this once per request.
Row boughtItem(Context& ctx) {
    const Row item = requestedItem(ctx);
    require(item.integer("shop_type") > 0, "invalid_item");
    spend(ctx, Stock::CASH, item.integer("cost"));
    return item;
}

// Sets the amount to the cap instead of adding to it, and refuses a refill that would change
// nothing: with a cap of 50, 49 becomes 50, while 50 or more is refused.
void refill(int& amount, int cap, const char* full) {
    require(amount < cap, full);
    amount = cap;
}

// One mine below the cap is enough. The maximum keeps a mine that already holds more: with a cap
// of 1000, gold 1200 and mana 300 become 1200 and 1000.
void refillMines(Town& town) {
    const int cap = maxMine(town);
    require(town.tgold < cap || town.tmana < cap, "mine_is_full");
    town.tgold = std::max(town.tgold, cap);
    town.tmana = std::max(town.tmana, cap);
}

// Moves the end of the running work forward but does not complete it. Time left over is lost: at
// 1000, an end of 1100 less 300 seconds becomes 800, and the work can be completed at once. The id
// is checked first because a cancelled job leaves its old end time behind.
void hurry(Context& ctx, const Row& item, int work_id, double& end, const char* idle, const char* done) {
    require(work_id != 0, idle);
    require(end > ctx.now, done);
    end -= item.integer("seconds");
}

// The model is drawn when the oath is used and fixed in the letter's attachment, so model 12 is
// sent as "h12*1".
void mailHero(Context& ctx, const Row& oath) {
    const int model = randomHeroModel(ctx, oath.integer("hero_grade"));
    deliverMail(ctx, HERALD, oath.text("name"), "A hero has heard your oath and waits at the gate.",
                "h" + std::to_string(model) + "*1");
}

/// The screens word these gains by the item's type, so the `rewarded` element is left out.
void creditSilently(Context& ctx, const Row& item) {
    // grant needs an element to write under, so it gets one in a document that is dropped on
    // return. Only the cubes are written to the real answer.
    pugi::xml_document unsent;
    grant(ctx, item.text("gives"), Xml(unsent));
    writeCubes(ctx, ctx.answer);
}

/// Gold, mana, medals and cubes are credited at once; the other contents go into the bag.
void unpack(Context& ctx, const Row& package) {
    // Both lists are added before the contents are known, so either may stay empty.
    const Xml kept = ctx.answer.add("cash_item_list"), used = ctx.answer.add("cash_item_use_list");
    // Counts repeated ids first, so that each is written once, after its full amount is added: "5
    // 5 7" gives two of item 5 and one of item 7.
    std::map<int, int> gained;
    for (const std::string& id : split(package.text("contains"), ' ')) {
        const Row item = World::get("item", toInt(id));
        if (item.has("gives")) {
            creditSilently(ctx, item);
            writeItem(ctx, used, item.id());
        } else {
            ++gained[item.id()];
        }
    }
    for (const auto& [id, amount] : gained) {
        itemAmount(ctx, id) += amount;
        writeItem(ctx, kept, id);
    }
}

// The columns are tested before the type, and the first match ends the method, so a row with both
// gives and contains is only credited. The two Fast types match by prefix, since the time they
// save comes from the row's seconds and not from the name. A type that matches nothing is refused
// with no_use_item.
void apply(Context& ctx, const Row& item) {
    const std::string type = item.text("type");
    Town& town = ctx.town;
    if (item.has("gives")) return creditSilently(ctx, item);
    if (item.has("contains")) return unpack(ctx, item);
    if (item.has("hero_grade")) return mailHero(ctx, item);
    if (type == "RefillAp") return refill(ctx.player.ap, maxAp(ctx.player), "ap_is_full");
    if (type == "RefillBp") return refill(ctx.player.bp, maxBp(ctx.player), "bp_is_full");
    if (type == "RefillMine") return refillMines(town);
    if (type.starts_with("FastBuild")) {
        return hurry(ctx, item, town.build_id, town.build_end, "not_in_build", "already_build_complete");
    }
    require(type.starts_with("FastResearch"), "no_use_item");
    hurry(ctx, item, town.research_id, town.research_end, "not_in_research", "already_research_complete");
}

void buy(Context& ctx) {
    const int id = boughtItem(ctx).id();
    ++itemAmount(ctx, id);
    writeItem(ctx, ctx.answer, id);
    writePlayer(ctx);
}

// The item leaves the bag and its entry is written before the effect runs, so a package's contents
// follow it in the answer.
void use(Context& ctx) {
    const Row item = requestedItem(ctx);
    spendItem(ctx, item.id());
    writeItem(ctx, ctx.answer, item.id());
    apply(ctx, item);
    writePlayer(ctx);
}

// The bought item never enters the bag, so the answer names it by id and name instead of by a bag
// entry.
void buyAndUse(Context& ctx) {
    const Row item = boughtItem(ctx);
    apply(ctx, item);
    ctx.answer.add("cash_item_model").copy(item, {"id", "name"});
    writePlayer(ctx);
}

// The first argument must refer to the mine inside the town, because refill changes it in place.
void fillMine(Context& ctx, int& stored, int price_item) {
    refill(stored, maxMine(ctx.town), "mine_is_full");
    spend(ctx, Stock::CASH, itemCost(price_item));
    writePlayer(ctx);
}

// Sets the amounts instead of adding to them. The id of a veteran_item row is also the id of the
// item it stocks.
void seed(Context& ctx, bool veteran) {
    if (!veteran) return;
    for (const Row& row : World::rows("veteran_item")) itemAmount(ctx, row.id()) = row.integer("amount");
}

}  // namespace

void addShopPages(Site& site) {
    site.on_seed.push_back(seed);
    site.openPage("model/CashItemModelList", {}, modelList);
    site.page("cash/doShop", {"item_id"}, buy);
    site.page("cash/doUse", {"item_id"}, use);
    site.page("cash/doCashUse", {"item_id"}, buyAndUse);
    site.page("town/doTgoldMax", {}, [](Context& ctx) { fillMine(ctx, ctx.town.tgold, FULL_GOLD_MINE); });
    site.page("town/doTmanaMax", {}, [](Context& ctx) { fillMine(ctx, ctx.town.tmana, FULL_MANA_MINE); });
}

}  // namespace standin
