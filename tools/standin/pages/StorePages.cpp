/*
 * Sells cash for money and hands out the chocolate that comes with it. Login records in Store
 * whether the player is on the Korean side, and prices, purchases and gifts depend on that flag
 * afterwards. A purchase arrives as a test payment or as a receipt, and both end in credit. Login
 * and credit only mark chocolate as due, and a later request pays it out and clears the mark.
 */
#include <string>
#include <utility>

#include "standin/pages/Page.h"
#include "standin/social/Referrals.h"
#include "standin/social/Store.h"

namespace standin {
namespace {

enum ChocolateState { NOTHING_DUE, LOGIN_GIFT_DUE, GIFT_DUE };

// The product list and the check of a test payment both take the price from here, so they agree as
// long as the flag has not changed between them.
int priceOf(Context& ctx, const Row& product) {
    return product.integer(ctx.section<Store>().korean ? "won" : "cents");
}

void login(Context& ctx) {
    Store& store = ctx.section<Store>();
    store.korean = ctx.request.page == "auth/UserLogin";
    // Grants the login gift at most once a day. Seeding sets gift_day to the current day, so a new
    // player gets the first one on a later day.
    if (store.korean && store.gift_day < ctx.today()) {
        store.gift_day = ctx.today();
        ctx.player.chocolate_state = LOGIN_GIFT_DUE;
    }
    const Xml list = ctx.answer.add("iap_list");
    for (const Row& product : World::rows("product")) {
        list.add("iap", {{"seq", product.id()}, {"money", priceOf(ctx, product)}})
            .copy(product, {"name", "desc", "cash", "code", "chocolate"});
    }
}

// Compares text, not numbers, and takes the first product that matches.
Row productWith(const char* field, const std::string& value) {
    for (const Row& product : World::rows("product")) {
        if (product.text(field) == value) return product;
    }
    refuse("invalid_item");
}

void credit(Context& ctx, const Row& product) {
    std::string& bought = ctx.section<Referrals>().first_cash;
    // Holds one digit per product, '1' once it has been bought. Resizing pads a shorter string
    // with '0', and product ids must run from 1 to the number of rows, or at() throws.
    bought.resize(World::rows("product").size(), '0');
    const bool first = std::exchange(bought.at(product.id() - 1), '1') == '0';
    // The first purchase of each product counts double: 500 cash gives 1000 the first time and 500
    // after that.
    gain(ctx, Stock::CASH, product.integer("cash") * (first ? 2 : 1));

    Store& store = ctx.section<Store>();
    if (!store.korean) return;
    store.pending_chocolate += product.integer("chocolate");
    // A login gift that is still due keeps its state, since overwriting it would lose its extra
    // chocolate.
    if (ctx.player.chocolate_state == NOTHING_DUE) ctx.player.chocolate_state = GIFT_DUE;
}

// The presence test comes first because it is also false for a receipt that is no JSON object,
// which must not be indexed.
std::string receiptField(const Json& receipt, const char* name) {
    require(receipt.contains(name) && receipt[name].is_string() && !receipt[name].get_ref<const std::string&>().empty(),
            "invalid_data");
    return receipt[name];
}

/// A receipt that comes again succeeds without crediting, so that the client can still consume it.
void redeemReceipt(Context& ctx) {
    require(!ctx.text("extra_data").empty(), "invalid_data");
    // With exceptions off, bad text gives a discarded value, which receiptField then refuses.
    const Json receipt = Json::parse(ctx.text("data"), nullptr, false);
    receiptField(receipt, "orderId");
    const Row product = productWith("code", receiptField(receipt, "productId"));
    // The product is looked up before the token is stored, so a refused product leaves the token
    // unused.
    if (ctx.section<Store>().redeemed.insert(receiptField(receipt, "purchaseToken")).second) credit(ctx, product);
}

void purchase(Context& ctx) {
    // A test payment carries the cash amount in extra_data and the price in data.
    if (ctx.text("provider") == "test") {
        const Row product = productWith("cash", ctx.text("extra_data"));
        require(ctx.integer("data") == priceOf(ctx, product), "invalid_data");
        credit(ctx, product);
    } else {
        redeemReceipt(ctx);
    }
    ctx.answer.set("data", ctx.text("data"));
    writeReferrals(ctx);
    writePlayer(ctx);
}

// Both exchanges clear what they read, so a second call adds nothing. With 3 pending, a login gift
// pays 3 plus the tunable, and a plain gift pays 3.
void handOutGifts(Context& ctx) {
    Player& player = ctx.player;
    player.chocolate += std::exchange(ctx.section<Store>().pending_chocolate, 0);
    if (std::exchange(player.chocolate_state, NOTHING_DUE) == LOGIN_GIFT_DUE) {
        player.chocolate += static_cast<int>(World::tunable("ValueChocolateLogin"));
    }
    writePlayer(ctx);
}

}  // namespace

void addStorePages(Site& site) {
    site.on_seed.push_back([](Context& ctx, bool) { ctx.section<Store>().gift_day = ctx.today(); });
    site.on_user_login.push_back(login);
    site.page("cash/doPurchase", {"provider", "data", "extra_data"}, purchase);
    site.page("player/doExternalJob", {}, handOutGifts);
}

}  // namespace standin
