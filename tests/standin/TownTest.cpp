#include "Visitor.h"

namespace standin {
namespace {

/// The id of the n-th owned hero of a model.
std::string heroOf(const Visitor& visitor, int model_id, size_t nth = 0) {
    const std::string query = "hero_list/hero[model_id=" + std::to_string(model_id) + "]";
    return visitor.login.select_nodes(query.c_str())[nth].node().child_value("id");
}

TEST(StandinTown, ABuildingCostsItsPriceAndTakesItsTime) {
    Visitor visitor;
    const int gold = visitor.saved("/player/gold"), level = visitor.saved("/town/build/5");
    const pugi::xml_node offer = visitor.login.select_node("player/next_build/build_num[build_id=6]").node();
    const pugi::xml_node started = visitor.get("town/doBuild?build_idx=6");
    EXPECT_EQ(number(started, "player/gold"), gold - number(offer, "gold"));
    EXPECT_EQ(visitor.refusal("town/doBuild?build_idx=1"), "already_in_build");
    EXPECT_EQ(visitor.refusal("town/doBuildComp"), "already_in_build");
    visitor.now += number(started, "player/build_remain");
    EXPECT_EQ(number(visitor.get("town/doBuildComp"), "player/build_id"), 0);
    EXPECT_EQ(visitor.saved("/town/build/5"), level + 1);
}

TEST(StandinTown, ARefusalHalfwayChangesNothing) {
    Visitor visitor;
    visitor.server.patchState(R"({"player": {"mana": 0}})");
    const std::string before = visitor.server.state("");
    EXPECT_EQ(visitor.refusal("town/doBuild?build_idx=6"), "not_enough_mana");
    const std::string twin = "&material=" + heroOf(visitor, 14, 1);
    EXPECT_EQ(visitor.refusal("hero/doComp?hero_id=" + heroOf(visitor, 14) + twin + twin), "invalid_hero");
    EXPECT_EQ(visitor.server.state(""), before);
}

TEST(StandinTown, MinesFillByTicksUpToTheirCap) {
    Visitor visitor;
    visitor.get("town/doCollectGold");
    EXPECT_EQ(visitor.refusal("town/doCollectGold"), "not_enough_tgold");
    visitor.now += 25;
    const pugi::xml_node soon = visitor.get("player/Data");
    EXPECT_EQ(number(soon, "player/tgold"), 2 * number(visitor.login, "town_effect/tgold_tick_amount"));
    EXPECT_EQ(number(soon, "player/tgold_update_remain"), 5);
    visitor.now += 1e6;
    const pugi::xml_node late = visitor.get("player/Data");
    EXPECT_EQ(number(late, "player/tgold"), number(late, "player/max_tgold"));
}

TEST(StandinTown, ADeployedHeroChangesPlacesAndCannotBeExtracted) {
    Visitor visitor;
    const int first = visitor.saved("/player/deploy/0"), second = visitor.saved("/player/deploy/1");
    const pugi::xml_node answer = visitor.get("town/doDeploy?idx=1&hero_id=" + std::to_string(second));
    EXPECT_EQ(number(answer, "player/deploy1"), second);
    EXPECT_EQ(number(answer, "player/deploy2"), first);
    EXPECT_EQ(visitor.refusal("hero/doSell?hero_id=" + std::to_string(second)), "hero_no_sell");
}

TEST(StandinHeroes, ComposingEvolvingAndExtracting) {
    Visitor visitor;
    const std::string twin = heroOf(visitor, 14, 1);
    const pugi::xml_node composed = visitor.get("hero/doComp?material=" + twin + "&hero_id=" + heroOf(visitor, 14));
    EXPECT_EQ(number(composed, "hero/enhance"), 1);
    EXPECT_EQ(number(composed, "deleted_hero_list/hero/id"), std::stoi(twin));

    const std::string ripe = heroOf(visitor, 20);
    EXPECT_EQ(visitor.refusal("hero/doEvolve?hero_id=" + ripe), "invalid_mix_condition");
    EXPECT_EQ(number(visitor.get("hero/doEvolveFixed?hero_id=" + ripe), "success"), 1);

    const int cubes = visitor.saved("/player/cubes/2");
    const pugi::xml_node sold = visitor.get("hero/doMultiSell?hero_id=" + ripe);
    EXPECT_EQ(number(sold, "rewarded/get_cube/id"), 3) << "grade 4 has become grade 5";
    EXPECT_EQ(number(sold, "player_cube/grade3"), cubes + 1);
}

TEST(StandinQuests, OnlyHintedActionsCountAndDailyQuestsReturn) {
    Visitor visitor;
    EXPECT_FALSE(visitor.get("town/doCollectGold").child("quest"));
    visitor.now += 10;
    EXPECT_EQ(number(visitor.get("town/doCollectGold?quest=11&quest=11"), "quest/count1"), 2);
    EXPECT_EQ(visitor.refusal("quest/doCheckReady?quest_id=11"), "invalid_quest");
    EXPECT_EQ(visitor.refusal("quest/doCheckReach?quest_id=23&idx=1"), "invalid_quest");
    visitor.now += 86400;
    const pugi::xml_node daily = visitor.get("quest/QuestList").select_node("quest[group_id=11]").node();
    EXPECT_EQ(number(daily, "seq_state"), 2);
    EXPECT_EQ(number(daily, "count1"), 0);
}

}  // namespace
}  // namespace standin
