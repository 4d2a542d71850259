/*
 * Feeds small XML rows to the template classes and to the loaders of GameData, then reads back
 * what the bindings, formulas, lists and lookups make of them. The loaded data sits in static
 * members of GameData and in Value, so a load has to come before its read, and a second load in
 * one test shows what is replaced and what stays. Objects fetched by id, such as those of getBuild
 * and getResearch, also draw on the player and town data set just before.
 */
#include "data/DataTest.h"
#include "game/data/base/BuildBase.h"
#include "game/data/base/CashItemBase.h"
#include "game/data/base/DungeonBase.h"
#include "game/data/base/ResearchBase.h"
#include "game/data/model/HeroModel.h"
#include "game/data/model/WarPlayer.h"

namespace gorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Templates = DataTest;

TEST_F(Templates, BindingConvertsAndResets) {
    ResearchBase troop;
    troop.setData(xml("id=12.9 image=-0.5 god_type=many base_effect=many name=Hoplites"));
    EXPECT_EQ(troop.id, 12);
    EXPECT_EQ(troop.image, 0);
    EXPECT_EQ(troop.god_type, 0);
    EXPECT_TRUE(std::isnan(troop.base_effect));

    // An empty Xml leaves the fields as they were. A row that merely lacks the child elements
    // resets them: its id and name are attributes, so neither is read.
    troop.setData(Xml());
    EXPECT_EQ(troop.name, "Hoplites");
    troop.setData(Xml::parse("<row id='3' name='Archers'/>"));
    EXPECT_EQ(troop.id, 0);
    EXPECT_EQ(troop.name, "");

    // Two elements of one name are read together as their markup. That is no number, so id falls
    // to 0, while name keeps both elements as text.
    troop.setData(xml("id=1 id=2 name=a name=b"));
    EXPECT_EQ(troop.id, 0);
    EXPECT_EQ(troop.name, "<name>a</name>\n<name>b</name>");
}

TEST_F(Templates, HeroStatsGrowInThreeBands) {
    HeroModel model;
    model.setData(
        xml("base_atk=100 diff_atk=2.5 ext_atk=50 diff_atk2=3.5 ext_atk2=60 diff_atk3=4.5 ext_atk3=70 "
            "base_def=10 diff_def=1 ext_def=100 diff_def2=2 ext_def2=1000 diff_def3=3 ext_def3=10000"));
    // With both band limits at 0, the first band counts 0 - 1 levels: 100 - 2.5 is cut to 97. The
    // middle band adds no levels but its 50 and 60 still count, and the last adds 2 * 4.5 = 9 and
    // 70.
    EXPECT_EQ(model.get_atk(2), 97 + 50 + 60 + 9 + 70) << "without tunables every level is past the cap";

    setTunables({"key=ValueMaxHeroLevel60 value=60", "key=ValueMaxHeroLevel70 value=70", "key=MaxHeroLevel value=80"});
    // Each band is cut to a whole number before the sum. Level 60 is 100 + 59 * 2.5 = 247.5, cut
    // to 247, plus 50; level 65 adds 5 * 3.5 = 17.5 as 17, giving 314, where one sum cut at the
    // end would give 315.
    const std::map<int, int> attack = {{1, 100}, {59, 245}, {60, 297}, {65, 314}, {70, 392}, {79, 432}, {80, 507}};
    for (const auto& [level, expected] : attack) EXPECT_EQ(model.get_atk(level), expected) << level;
    EXPECT_EQ(model.get_def(80), 10 + 59 + 100 + 20 + 1000 + 30 + 10000);
}

TEST_F(Templates, TroopsOfTheOwnGodCountHigher) {
    player.setData(xml("god=1 level=18 build=010101011501 research=0505"));
    // The extra for the player's own god is the gap between getAmount and getBaseAmount, here 700
    // against 500. Troop 2 has the same research level but gets no extra. An explicit level
    // replaces the researched one, and level 21 yields 0.
    EXPECT_EQ(GameData::getResearch(1)->getAmount(), 700);
    EXPECT_EQ(GameData::getResearch(1)->getAmount(9), 1100);
    EXPECT_EQ(GameData::getResearch(1)->getBaseAmount(), 500);
    EXPECT_EQ(GameData::getResearch(2)->getAmount(), 500);
    EXPECT_EQ(GameData::getResearch(12)->getAmount(3), 1800);
    EXPECT_EQ(GameData::getResearch(2)->getAmount(21), 0);

    player.setData(xml("god=1 build=010101010901 research=0505"));
    EXPECT_EQ(GameData::getResearch(1)->getAmount(), 600);
    EXPECT_EQ(GameData::getResearch(1)->getUseMana(), 42);
}

TEST_F(Templates, TimesFollowTheTownsSpeedAndAnUnusableSpeedIsOne) {
    player.setData(xml("research=04", tag("next_build", "", tag("build_num", "build_id=1 time=100"))));
    // Times are divided by the speed and cut: 100 / 1.5 gives 66 and 300 / 7 gives 42. A missing
    // speed or one that is no number counts as 1, and the second row also proves that the first
    // row's speeds do not linger.
    const std::vector<std::tuple<std::string, int, int>> cases = {
        {"build_speed=1.5 research_speed=7", 66, 42}, {"", 100, 300}, {"build_speed=x research_speed=x", 100, 300}};
    for (const auto& [speeds, build, research] : cases) {
        GameData::town_effect.setData(xml(speeds));
        EXPECT_EQ(GameData::getBuild(1)->getNextTime(), build) << speeds;
        EXPECT_EQ(GameData::getResearch(1)->getNextTime(), research) << speeds;
    }
}

TEST_F(Templates, BuildingEffectsArePercentages) {
    GameData::updateBuildCurr({xml("build_id=2 effect1=0.1"), xml("build_id=7 effect1=0.1")});
    GameData::updateBuildNext({xml("build_id=2 effect1=0.155"), xml("build_id=3 effect1=0.0625")});
    EXPECT_EQ(GameData::getBuild(2)->getCurrEffectStr(), "10.0%");
    EXPECT_EQ(GameData::getBuild(2)->getNextEffectStr(), "15.5%");
    // 6.25 lies exactly halfway and goes up to 6.3; printf-style rounding to even would show 6.2.
    // Building 7 below is no percentage, so its 0.1 stays as it is.
    EXPECT_EQ(GameData::getBuild(3)->getNextEffectStr(), "6.3%");
    EXPECT_EQ(GameData::getBuild(7)->getCurrEffectStr(), "0.1");
    EXPECT_EQ(GameData::getBuild(2)->getEffectString(), "Production Amount");
    EXPECT_EQ(BuildBase().getEffectString(), "");
}

TEST_F(Templates, LoadersFilterAndOrder) {
    GameData::buildBaseLoaded(answerOf("build_model", {"idx=1 order=2", "idx=2 order=0", "idx=6 order=1"}));
    // The row with order 0 is left out of the list but still reachable through the map, hence two
    // entries here and three there.
    EXPECT_THAT(column(GameData::build_list, &BuildBase::idx), ElementsAre(6, 1));
    EXPECT_THAT(column(GameData::build_list, &BuildBase::state_order), ElementsAre(1, 2));
    EXPECT_EQ(GameData::build_map.size(), 3);

    GameData::cashItemBaseLoaded(
        answerOf("cash_item_model",
                 {"id=1 category=12 cost=30 shop_type=3 image=10", "id=2 category=12 cost=5 shop_type=3 image=9",
                  "id=3 category=1 cost=30", "id=4 category=1 cost=5", "id=4 cost=77"}));
    // Category 12 comes back sorted, and both cost and image put id 2 first; compared as text,
    // image 10 would precede 9. Category 1 keeps its loading order although its costs fall.
    EXPECT_THAT(column(GameData::getCashItemCategory(12), &CashItemBase::id), ElementsAre(2, 1));
    EXPECT_THAT(column(GameData::getCashItemCategory(1), &CashItemBase::id), ElementsAre(3, 4));
    EXPECT_THAT(column(GameData::getCashItemShop(3), &CashItemBase::id), ElementsAre(2, 1));
    EXPECT_THAT(GameData::getCashItemShop(0), IsEmpty());
    // Counted after the lookup of shop 0, so this also shows that a failed lookup adds no entry to
    // the map.
    EXPECT_EQ(GameData::cash_item_shop.size(), 1);
    EXPECT_EQ(GameData::cash_item_list.size(), 5);
    // Both rows with id 4 stay in the list, but the lookup by id answers with the later one.
    EXPECT_EQ(GameData::getCashItem(4)->cost, 77);

    GameData::guildwarRewardLoaded(answerOf("war_reward", {"id=2 text1=second", "id=1 text1=first"}));
    EXPECT_THAT(column(GameData::guildwar_reward_list, &WarPlayer::rank), ElementsAre(1, 2));
}

TEST_F(Templates, ExperienceTableAnswersMinusOneForAMiss) {
    GameData::heroLevelModelBaseLoaded(
        answerOf("card_level_model", {"grade=1 level=1 next_exp=50", "grade=1 level=2 next_exp=120"}));
    EXPECT_EQ(GameData::getHeroNextExp(1, 2), 120);
    EXPECT_EQ(GameData::getHeroPrevExp(1, 2), 50);
    // The previous experience is that of the level below, and level 1 answers 0 even for a grade
    // that was never loaded.
    EXPECT_EQ(GameData::getHeroPrevExp(3, 1), 0);
    EXPECT_EQ(GameData::getHeroNextExp(3, 1), -1);
    EXPECT_EQ(GameData::getHeroNextExp(1, 3), -1);
}

TEST_F(Templates, OpenStagesEndOneAfterTheLastCleared) {
    std::vector<std::string> rows;
    for (int level = 1; level <= 120; ++level) rows.push_back(cat("level=", level));
    GameData::dungeonBaseLoaded(answerOf("dungeon_model", rows));
    EXPECT_EQ(GameData::dungeon_max_level, 120);

    // A floor holds 30 stages, listed from the highest down. With 35 cleared, floor 2 starts at 31
    // and ends at 36, the first stage not yet cleared; with 200 cleared, floor 4 ends at the last
    // loaded stage, 120.
    for (const auto& [cleared, floor, top, bottom] : {std::array{35, 2, 36, 31}, {35, 1, 30, 1}, {200, 4, 120, 91}}) {
        const auto levels = column(GameData::getDungeonListNew(cleared, floor), &DungeonBase::level);
        ASSERT_EQ(std::ssize(levels), top - bottom + 1);
        EXPECT_EQ(levels.front(), top);
        EXPECT_EQ(levels.back(), bottom);
    }
    EXPECT_THAT(GameData::getDungeonListNew(5, 3), IsEmpty());
    EXPECT_THAT(GameData::getDungeonListNew(200, 5), IsEmpty());

    GameData::dungeonBaseLoaded(Xml());
    EXPECT_EQ(GameData::dungeon_max_level, -1);
}

TEST_F(Templates, AnEventNeedsTwoStages) {
    GameData::eventDungeonBaseLoaded(answerOf("dungeon_model", {"level=1"}));
    EXPECT_THAT(GameData::getEventDungeonList(0), IsEmpty());

    GameData::eventDungeonBaseLoaded(answerOf("dungeon_model", {"level=1", "level=2"}));
    const auto open = GameData::getEventDungeonList(0);
    ASSERT_THAT(column(open, &DungeonBase::level), ElementsAre(1));
    EXPECT_TRUE(open[0]->is_event);
}

TEST_F(Templates, TunablesKeepTheLatestValue) {
    setTunables({"key=A value=9", "key=A value=1.5", "key=B value=junk"});
    // An answer without rows must not wipe the values already held.
    Value::init(xml(""));
    EXPECT_EQ(Value::getV("A"), 1.5);
    EXPECT_EQ(Value::getInt("A"), 1);
    EXPECT_TRUE(std::isnan(Value::getV("B")));
    EXPECT_EQ(Value::getInt("B"), 0);
    EXPECT_EQ(Value::getV("C"), 0);
}

}  // namespace
}  // namespace gorvane
