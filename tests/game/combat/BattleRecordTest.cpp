/*
 * Parses single battle and stage records from XML and checks how their numbers are scaled, how
 * many heroes an army keeps and where a stage accepts a tap.
 */
#include <gtest/gtest.h>

#include "game/data/Hero.h"
#include "game/data/base/DungeonBase.h"
#include "game/data/battle/BattleObject.h"
#include "platform/base/Strings.h"

namespace gorvane {
namespace {

TEST(BattleRecord, BonusesAreTenThousandthsCutTowardZero) {
    // 0.019999996 * 10000 is 199.99996 and becomes 199, not 200.
    const std::pair<const char*, int> cases[] = {
        {"0.12", 1200}, {"0.45000002", 4500}, {"0.019999996", 199}, {"-0.1", -1000}, {"junk", 0}};
    for (const auto& [fraction, bonus] : cases) {
        BattleObject army;
        army.setData(Xml::parse(cat("<object><b_atk>", fraction, "</b_atk></object>")));
        EXPECT_EQ(army.b_atk, bonus) << fraction;
    }
}

TEST(BattleRecord, AnArmyKeepsItsFirstTwoHeroes) {
    BattleObject army;
    army.setData(Xml::parse("<object><hero><id>4</id></hero><hero><id>5</id></hero><hero><id>6</id></hero></object>"));
    ASSERT_TRUE(army.hero1 && army.hero2);
    EXPECT_EQ(army.hero1->id, 4);
    EXPECT_EQ(army.hero2->id, 5);

    // Unlike a fresh object, this one already has heroes, so an answer without any must clear
    // both.
    army.setData(Xml::parse("<object/>"));
    EXPECT_FALSE(army.hero1 || army.hero2);
}

TEST(BattleRecord, AStageTakesTapsWithin25Pixels) {
    DungeonBase stage;
    stage.setData(Xml::parse("<dungeon_model><x>100</x><y>200</y></dungeon_model>"));
    // Each axis is checked by itself and the edge counts: (125, 175) is about 35 pixels away, yet
    // 25 along both axes.
    EXPECT_TRUE(stage.mouseHit(125, 175));
    EXPECT_TRUE(stage.mouseHit(75, 225));
    EXPECT_FALSE(stage.mouseHit(126, 200));
    EXPECT_FALSE(stage.mouseHit(100, 174));
}

}  // namespace
}  // namespace gorvane
