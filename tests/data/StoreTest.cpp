/*
 * Checks GameData as the store of heroes, equipment, buildings, opponents and the raid: what the
 * login fills, what later answers add or remove, and which signals are sent. Collections and
 * lookups by id have to stay in step, so removal is checked on both. The tests differ most in what
 * an answer without rows does, as it empties some records and leaves others alone. Rows for ids
 * missing from the tables are sent along to show that they are passed over.
 */
#include "data/DataTest.h"
#include "game/data/BattlePlayer.h"
#include "game/data/Equip.h"
#include "game/data/Hero.h"
#include "game/data/base/BuildBase.h"
#include "game/data/base/CashItemBase.h"
#include "game/data/base/RaidBase.h"
#include "support/Listening.h"

namespace gorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Store = DataTest;

TEST_F(Store, LoginFillsTheCollections) {
    int updates = 0;
    Listening listening;
    player.register_({&listening, [&] { ++updates; }});
    GameData::updatePlayerForStart(xml(
        "rank=12 max_recom=30", tag("player", "deploy1=11 deploy3=10") + tag("player_cube", "grade2=4") +
                                    tag("player_recom", "recom_cnt=2 is_recom=1") +
                                    listOf("hero", {"id=10 model_id=5", "id=20 model_id=4 exp=5",
                                                    "id=21 model_id=4 exp=9", "id=22 model_id=5", "id=11 model_id=4"}) +
                                    listOf("equip", {"id=7 model_id=1"}) +
                                    listOf("iap", {"seq=2 money=499 cash=50 code=rune50"}) +
                                    listOf("cash_item", {"id=99 amount=1", "id=4 amount=6"})));
    GameData::init();

    EXPECT_EQ(updates, 1);
    EXPECT_EQ(GameData::player_rank, 12);
    // Deployed heroes come first, in slot order: 11 from slot 1, then 10 from slot 3. The rest go
    // by grade, 22 with 5 stars before the others, and then by exp, 9 before 5.
    EXPECT_THAT(column(GameData::hero_list, &Hero::id), ElementsAre(11, 10, 22, 21, 20));
    // Equipment that comes with the login is not marked as new, unlike equipment from a reward.
    EXPECT_FALSE(GameData::getEquip(7)->view_new);
    // Item 99 is not in the table and must not disturb the row after it.
    EXPECT_EQ(GameData::getCashItem(4)->amount, 6);
    EXPECT_EQ(player.getCubeCount(2), 4);
    EXPECT_EQ(std::tuple(player.cur_recom, player.max_recom, player.is_recom), std::tuple(2, 30, true));
    const CashItemBase& runes = *GameData::cash_item_shop_rune.at(0);
    EXPECT_EQ(std::tuple(runes.id, runes.cost, runes.amount, runes.code, runes.image),
              std::tuple(2, 499, 50, "rune50", "14"));
}

TEST_F(Store, BuildingRowsThatComeBeforeTheTableAreKept) {
    // Empties the table that SetUp loaded, so the login finds no building to put its levels and
    // rows on.
    GameData::buildBaseLoaded(xml(""));
    GameData::updatePlayerForStart(xml("", tag("player", "build=0309",
                                               tag("next_build", "", tag("build_num", "build_id=2 level=10")) +
                                                   tag("curr_build", "", tag("build_num", "build_id=2 effect1=0.5")))));
    loadBuildings();
    // The table is back by now, and init has to apply what the login left waiting: level 9 from
    // the second pair of "0309" and the rows for building 2.
    GameData::init();
    const BuildBase& mine = *GameData::getBuildBase("생산기지");
    EXPECT_EQ(std::tuple(mine.level, mine.next_level, mine.curr_effect1), std::tuple(9, 10, 0.5));
}

TEST_F(Store, ABuildingWithoutARowOffersNoUpgrade) {
    // Building 1 gets its next level here and loses it on the next line, where it has no row. -1
    // means that there is no upgrade to offer.
    GameData::updateBuildNext({xml("build_id=1 level=4")});
    GameData::updateBuildNext({xml("build_id=2 level=3"), xml("build_id=50 level=3")});
    EXPECT_EQ(GameData::getBuild(1)->next_level, -1);
    EXPECT_EQ(GameData::getBuild(2)->next_level, 3);
    // Player data without a next_build clears the upgrades in the same way.
    player.setData(xml(""));
    EXPECT_EQ(GameData::getBuild(2)->next_level, -1);
}

TEST_F(Store, BuildingGradesFollowTheLevel) {
    // Grade 2 begins at level 7 and grade 3 at level 15. Level 0 still has grade 1.
    for (const auto& [level, grade] : {std::pair{0, 1}, {1, 1}, {6, 1}, {7, 2}, {14, 2}, {15, 3}, {40, 3}}) {
        GameData::getBuild(6)->level = level;
        EXPECT_EQ(GameData::getBuildGrade("요새"), grade) << level;
    }
    // A name without a building in the table gets grade 1 and level 1, although the building
    // itself is null.
    EXPECT_EQ(GameData::getBuildGrade("신전"), 1);
    EXPECT_EQ(GameData::getBuildLevel("신전"), 1);
    EXPECT_EQ(GameData::getBuildBase("신전"), nullptr);
}

TEST_F(Store, ARemovedHeroTakesItsEquipmentAndStaysValid) {
    for (const int id : {7, 8, 9}) GameData::addEquip(xml(cat("id=", id)));
    const HeroPtr held = GameData::addHero(xml("id=1 model_id=5 equip1=7 equip3=9"));
    GameData::addHero(xml("id=2 model_id=4"));

    // Hero 1 wears 7 and 9, which go with it, and 8 is left. The unknown 404 is passed over.
    GameData::removeHeroList({xml("id=1"), xml("id=404")});
    EXPECT_THAT(column(GameData::hero_list, &Hero::id), ElementsAre(2));
    EXPECT_THAT(column(GameData::equip_list, &Equip::id), ElementsAre(8));
    // The pointer held by the test keeps the removed hero alive, but its slots no longer find
    // their equipment.
    EXPECT_EQ(held->name, "Achilles");
    EXPECT_EQ(held->getEquipImageSlot(1), 0);

    // An update for a removed id returns null and must not add the row again. The sizes below, one
    // hero and one item, would show it.
    EXPECT_EQ(GameData::updateHero(xml("id=1")), nullptr);
    EXPECT_EQ(GameData::updateEquip(xml("id=7")), nullptr);
    EXPECT_EQ(GameData::hero_map.size() + GameData::equip_map.size(), 2);
}

TEST_F(Store, QuestQueriesCountHeroes) {
    for (const char* hero : {"id=1 model_id=4 level=10", "id=2 model_id=4 level=10", "id=3 model_id=5 level=10",
                             "id=4 model_id=4 level=11"}) {
        GameData::addHero(xml(hero));
    }
    // The largest group of one model at exactly this level: heroes 1 and 2. Hero 4 shares their
    // model but is at 11, and hero 3 has another model.
    EXPECT_EQ(GameData::getEqualHeroCnt(10), 2);
    EXPECT_EQ(GameData::getEqualHeroCnt(9), 0);
    // Heroes 1, 2 and 4 have grade 4. Hero 3 with its higher grade 5 is not counted.
    EXPECT_EQ(GameData::chkHeroGrade(4), 3);
    EXPECT_TRUE(GameData::chkHeroLevel(11));
    EXPECT_FALSE(GameData::chkHeroLevel(12));
}

TEST_F(Store, AnAnswerWithoutRowsKeepsOpponentsAndEmptiesRevenge) {
    int battle_signals = 0, revenge_signals = 0;
    Listening listening;
    GameData::battle_list_updater.register_({&listening, [&] { ++battle_signals; }});
    GameData::revenge_list_updater.register_({&listening, [&] { ++revenge_signals; }});
    // Before any rows have come, an answer without them leaves the list unset and sends no signal.
    GameData::updateRevengeList(xml(""));
    EXPECT_FALSE(GameData::revenge_list);

    // The revenge rows are battle_player elements too, but in a list of another name, which listOf
    // could not build.
    const Xml rows =
        xml("", listOf("battle_player", {"id=1"}) + tag("revenge_player_list", "", tag("battle_player", "id=2")));
    for (const Xml& answer : {rows, xml(""), xml("")}) {
        GameData::updateBattleList(answer);
        GameData::updateRevengeList(answer);
    }
    EXPECT_THAT(column(*GameData::battle_list, &BattlePlayer::id), ElementsAre(1));
    EXPECT_THAT(GameData::revenge_list.value(), IsEmpty());
    // Opponents signal once, for the rows, since an empty answer changes nothing for them. Revenge
    // signals for the rows and for the emptying, but not for the second empty answer.
    EXPECT_EQ(battle_signals, 1);
    EXPECT_EQ(revenge_signals, 2);
}

TEST_F(Store, AnUpdateWithoutAPlayerIgnoresEvenTheRank) {
    // Without a player child the whole answer is skipped, and the rank stays at the 3 it had.
    // updateBattleList reads the rank from the root and needs no rows for it.
    GameData::updatePlayer(xml("rank=8"));
    EXPECT_EQ(GameData::player_rank, 3);
    GameData::updateBattleList(xml("rank=8"));
    EXPECT_EQ(GameData::player_rank, 8);
}

TEST_F(Store, AnAnswerWithoutARaidEmptiesTheRecord) {
    GameData::updateRaid(xml("", tag("raid", "id=5")));
    EXPECT_EQ(GameData::raid.id, 5);
    // Unlike the opponents, the raid is reset when the answer has none, and id 0 stands for no
    // raid.
    GameData::updateRaid(xml(""));
    EXPECT_EQ(GameData::raid.id, 0);
}

}  // namespace
}  // namespace gorvane
