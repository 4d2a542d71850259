#include "Visitor.h"

namespace standin {
namespace {

/// The ids of the unworn pieces of some templates, in the order of the login answer.
std::vector<std::string> pieces(const Visitor& visitor, std::set<int> models) {
    std::vector<std::string> ids;
    for (const pugi::xml_node equip : visitor.login.child("equip_list")) {
        if (number(equip, "hero_id") == 0 && models.contains(number(equip, "model_id"))) {
            ids.emplace_back(equip.child_value("id"));
        }
    }
    return ids;
}

// Builds the address of a store purchase. The token goes into both the order id and the purchase
// token, so calling this twice with one token describes the same purchase. The JSON is encoded
// because its quotes and braces would not survive in a query.
std::string receipt(const std::string& token, const std::string& product, const std::string& signature = "signed") {
    const std::string data =
        R"({"orderId":"order-)" + token + R"(","productId":")" + product + R"(","purchaseToken":")" + token + "\"}";
    return "cash/doPurchase?provider=global_googleplay&extra_data=" + signature +
           "&data=" + httplib::detail::encode_query_param(data);
}

TEST(StandinShop, TheCatalogueHoldsEveryItemThatTheClientNames) {
    Visitor visitor("new");
    std::set<int> ids;
    for (const auto item : visitor.get("model/CashItemModelList").child("cash_item_model_list")) {
        ids.insert(number(item, "id"));
    }
    // The catalogue may hold more than these; only a missing one fails.
    for (const int id : {1,   4,   5,   6,   15,  50,  51,  52,  53,  54,  55,  56,  57,  58,  101, 102, 103,
                         104, 121, 122, 123, 124, 125, 126, 401, 402, 403, 404, 411, 412, 413, 710, 711}) {
        EXPECT_TRUE(ids.contains(id)) << id;
    }
    std::set<std::pair<std::string, int>> kinds;
    for (const auto model : visitor.get("model/EquipModelList").child("equip_model_list")) {
        kinds.emplace(model.child_value("type"), number(model, "grade"));
        EXPECT_GT(number(model, "image"), 10);
    }
    // Three types in seven grades: the set ignores repeats, so there must be 21 different pairs.
    EXPECT_EQ(kinds.size(), 3U * 7U);
}

TEST(StandinShop, EverythingOnSaleButTheKeyCanBeBoughtAndUsed) {
    Visitor visitor;
    for (const auto item : visitor.get("model/CashItemModelList").child("cash_item_model_list")) {
        // Skips what has no place in the shop, and item 1, the key, which is spent on summons
        // instead.
        if (number(item, "shop_type") == 0 || number(item, "id") == 1) continue;
        // Repeated for every item, since using one changes the state. Some uses are refused when
        // there is nothing to do, as with full ap, so ap and bp are emptied and a building and a
        // piece of research are left running.
        visitor.server.patchState(R"({"player": {"ap": 0, "bp": 0}, "town": {"tgold": 0,
            "build_id": 1, "build_end": 1900000000, "research_id": 1, "research_end": 1900000000}})");
        const std::string query = std::string("?item_id=") + item.child_value("id");
        const int cash = visitor.saved("/player/cash");
        // The amount is read after buying, so using the item must bring it back down by exactly
        // one.
        const int owned = number(visitor.get("cash/doShop" + query), "cash_item/amount");
        EXPECT_EQ(visitor.saved("/player/cash"), cash - number(item, "cost"));
        const auto used = visitor.get("cash/doUse" + query);
        EXPECT_STREQ(used.child_value("message"), "") << query;
        EXPECT_EQ(number(used, "cash_item/amount"), owned - 1);
    }
}

TEST(StandinShop, APackageCreditsResourcesAndBagsTheRest) {
    Visitor visitor;
    const int gold = visitor.saved("/player/gold"), trowels = visitor.saved("/items/101");
    const auto answer = visitor.get("cash/doUse?item_id=301");
    EXPECT_EQ(number(answer, "player/gold"), gold + 50'000);
    EXPECT_EQ(number(answer, "cash_item_use_list/cash_item/id"), 201);
    EXPECT_EQ(number(answer.child("cash_item_list").last_child(), "amount"), trowels + 3);
    // The player had a single package, so the second use is refused for lack of the item and not
    // for what it contains.
    EXPECT_EQ(visitor.refusal("cash/doUse?item_id=301"), "not_enough_item");
}

TEST(StandinShop, ARefusedUseCostsNothing) {
    Visitor visitor;
    // The whole player is compared as text, so a change to any figure in it would show, not only
    // one to the cash.
    const std::string before = visitor.server.state("/player");
    EXPECT_EQ(visitor.refusal("cash/doCashUse?item_id=4"), "ap_is_full");
    EXPECT_EQ(visitor.refusal("cash/doCashUse?item_id=126"), "invalid_item");
    EXPECT_EQ(visitor.refusal("cash/doShop?item_id=9999"), "invalid_item");
    EXPECT_EQ(visitor.server.state("/player"), before);
}

TEST(StandinShop, APurchaseIsCreditedOnceAndDoubledTheFirstTime) {
    Visitor visitor("new");
    const int cash = visitor.saved("/player/cash");
    // Refused attempts must not use up the token: the same one is credited further down.
    EXPECT_EQ(visitor.refusal(receipt("a", "runes_30", "")), "invalid_data");
    EXPECT_EQ(visitor.refusal(receipt("a", "no_such_product")), "invalid_item");
    EXPECT_EQ(visitor.refusal("cash/doPurchase?provider=googleplay&data=junk&extra_data=x"), "invalid_data");

    // The two requests are sent in this order, first and then again, with the same token.
    const auto first = visitor.get(receipt("a", "runes_30")), again = visitor.get(receipt("a", "runes_30"));
    // The first purchase counts double, 2 x 30 = 60. Sending it again still answers normally, but
    // the balance stays at 60 above the start.
    EXPECT_EQ(number(first, "player/cash"), cash + 60);
    EXPECT_STREQ(first.child("player_recom").child_value("first_cash"), "100000");
    EXPECT_EQ(number(again, "player/cash"), cash + 60);
    // The answer to a repeated purchase hands back the data exactly as it was received.
    EXPECT_EQ(again.child_value("data"), visitor.server.received("cash/doPurchase").back().param("data"));
    // A new token is a new purchase, no longer doubled: 60 + 30 = 90. The next one, from another
    // provider, makes it 120.
    EXPECT_EQ(number(visitor.get(receipt("b", "runes_30")), "player/cash"), cash + 90);
    EXPECT_EQ(number(visitor.get("cash/doPurchase?provider=test&data=299&extra_data=30"), "player/cash"), cash + 120);
}

TEST(StandinShop, TheKoreanEditionPaysInWonAndGetsItsChocolatesOnce) {
    Visitor visitor;
    visitor.now += 86400;
    const auto login = visitor.get("auth/UserLogin");
    EXPECT_EQ(number(login, "iap_list/iap/money"), 3300);
    EXPECT_EQ(number(login, "player/chocolate_state"), 1);
    visitor.get(receipt("a", "runes_30"));
    EXPECT_EQ(number(visitor.get("player/doExternalJob"), "player/chocolate"), 10 + 3);
    // Asking again leaves the same 13 chocolates, so the credit is given only once.
    EXPECT_EQ(number(visitor.get("player/doExternalJob"), "player/chocolate"), 10 + 3);
}

TEST(StandinSummons, KeysAndTheBonusReplaceRunes) {
    Visitor visitor;
    // Enough for exactly one summon of each kind: 30 runes, four points where five are needed, and
    // one key.
    visitor.server.patchState(R"({"player": {"cash": 30, "gacha_point": 4}, "items": {"1": 1}})");
    const std::string summon = "cash/doGacha?gacha_id=1&type=";
    EXPECT_EQ(visitor.refusal(summon + "3"), "not_enough_bonus");
    // Paying with runes adds the fifth point and uses up the runes, so the same request is refused
    // next.
    EXPECT_EQ(number(visitor.get(summon + "1"), "player/gacha_point"), 5);
    EXPECT_EQ(visitor.refusal(summon + "1"), "not_enough_cash");
    // The five points now pay for the summon that was refused at the start.
    EXPECT_TRUE(visitor.get(summon + "3").child("hero_list").child("hero"));
    // The key pays for this one and its amount falls to 0, which the refusal after it confirms.
    EXPECT_STREQ(visitor.get(summon + "2").child("cash_item").child_value("amount"), "0");
    EXPECT_EQ(visitor.refusal(summon + "2"), "not_enough_ticket");
    EXPECT_EQ(visitor.refusal("cash/doEquipGacha?gacha_id=11&type=0"), "not_enough_cash");
    // The player is still short of runes, as the line above shows, yet this summon goes through.
    EXPECT_TRUE(visitor.get("cash/doEquipGacha?gacha_id=12&type=0").child("equip_list").child("equip"));
}

TEST(StandinEquipment, WearingReplacesAndWornPiecesAreNotSold) {
    Visitor visitor;
    const std::string zeus = visitor.server.state("/player/deploy/0"), club = pieces(visitor, {11}).at(0);
    const std::string poseidons = pieces(visitor, {14}).at(0);
    // Template 14 does not suit this hero, and the refusal comes although the piece is unworn.
    EXPECT_EQ(visitor.refusal("equip/doEquip?hero_id=" + zeus + "&equip_id=" + poseidons), "invalid_equip");
    const auto worn = visitor.get("equip/doEquip?hero_id=" + zeus + "&equip_id=" + club);
    EXPECT_EQ(worn.child("hero").child_value("equip1"), club);
    EXPECT_STREQ(worn.child("unequip").child_value("hero_id"), "0");
    EXPECT_EQ(visitor.refusal("equip/doSell?equip_id=" + club), "invalid_equip");

    // A worn piece cannot be sold, so it has to come off first.
    visitor.get("equip/doUnequip?equip_id=" + club);
    const int gold = visitor.saved("/player/gold");
    // Naming one piece twice is refused as a whole, so it is not paid for twice. The sale below
    // shows that the piece is still there.
    EXPECT_EQ(visitor.refusal("equip/doSellMulti?equip_id=" + club + "&equip_id=" + club), "invalid_equip");
    const auto sold = visitor.get("equip/doSellMulti?equip_id=" + club);
    EXPECT_EQ(number(sold, "player/gold"), gold + number(sold, "deleted_equip_list/equip/sell_price"));
}

TEST(StandinEquipment, EnhancingMixingAndMagicKeepTheirLimits) {
    Visitor visitor;
    const std::string piece = "?equip_id=" + pieces(visitor, {32}).at(0);
    // Enhancing with cash brings the piece to level 30 in one step, and the next attempt is
    // refused.
    EXPECT_EQ(number(visitor.get("equip/doEnhance" + piece + "&use_cash=true"), "equip/level"), 30);
    EXPECT_EQ(visitor.refusal("equip/doEnhance" + piece), "not_enough_level");

    const int cubes = visitor.saved("/player/cubes/0");
    // The magic costs two cubes of the first grade. Asking for the same one again is refused.
    EXPECT_EQ(number(visitor.get("equip/doEquipMagic" + piece + "&equip_magic=0"), "player_cube/grade1"), cubes - 2);
    EXPECT_EQ(visitor.refusal("equip/doEquipMagic" + piece + "&equip_magic=0"), "invalid_data");

    std::string mix = "equip/doEquipMix?cash=1";
    for (const std::string& id : pieces(visitor, {11, 12, 25})) mix += "&equip_id=" + id;
    // The fourth piece decides: template 13 does not fit with the other three, template 26 does.
    // The refused mix uses nothing up, since the same three pieces go into the next one.
    EXPECT_EQ(visitor.refusal(mix + "&equip_id=" + pieces(visitor, {13}).at(0)), "invalid_mix_condition");
    const int model = number(visitor.get(mix + "&equip_id=" + pieces(visitor, {26}).at(0)), "equip/model_id");
    // Any of the six templates is right, so the test does not depend on which one comes out.
    EXPECT_TRUE(std::set({13, 14, 27, 28, 41, 42}).contains(model)) << "a piece of grade 2, not " << model;
}

}  // namespace
}  // namespace standin
