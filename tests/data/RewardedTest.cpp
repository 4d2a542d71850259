/*
 * Checks the way from an answer to what the player is told: Rewarded::from credits the rewards to
 * GameData and lists them, and messages words that list by the bundle's type. Gains in cubes and
 * cash items are differences from what GameData held before, so the tests set a starting amount
 * first. RewardToken reads the compact reward codes on its own, without touching the store.
 */
#include "data/DataTest.h"
#include "game/data/Equip.h"
#include "game/data/Hero.h"
#include "game/data/RewardToken.h"
#include "game/data/Rewarded.h"
#include "game/data/base/CashItemBase.h"

namespace gorvane {
namespace {

using testing::ElementsAre;
using Rewards = DataTest;
using Entry = RewardEntry;

TEST_F(Rewards, ABundleIsCreditedAndListedInOrder) {
    // The answer carries the new total of 5, so the gain listed is 5 - 2 = 3.
    GameData::getCashItem(4)->amount = 2;
    const RewardedPtr bundle =
        Rewarded::from(xml("medal=1 gold=100 mana=0 gold=50 cash=3",
                           tag("cash_item", "id=4 amount=5") + tag("cash_item", "id=404 amount=1") +
                               tag("equip", "id=7 model_id=1 level=2") + tag("hero", "id=1 model_id=4") +
                               tag("hero", "id=2 model_id=5") + tag("get_cube", "id=3 amount=8")));

    // The order is by kind and not by place in the answer: gold comes before the medal sent ahead
    // of it. Both gold fields add up to 150, while the mana of 0 and the unknown item 404 are left
    // out.
    EXPECT_THAT(bundle->reward_list, ElementsAre(Entry{2, 150}, Entry{5, 3}, Entry{10, 1}, Entry{3, 41, 4, "Ajax"},
                                                 Entry{3, 51, 5, "Achilles"}, Entry{20, 17, 3, "Aegis", 2, 1, 2},
                                                 Entry{22, 3, 0, "Nectar", 9}));
    EXPECT_THAT(bundle->reward_cube_list, ElementsAre(Entry{13, 8}));
    // A new hero goes to the front, so the last one added comes first.
    EXPECT_THAT(column(GameData::hero_list, &Hero::id), ElementsAre(2, 1));
    EXPECT_TRUE(GameData::getEquip(7)->view_new);
    EXPECT_EQ(GameData::getCashItem(4)->amount, 5);
}

TEST_F(Rewards, ThePlayerKeepsTheCubesWhoseGainIsAnnounced) {
    // Grade 2 goes from 3 through 4 to 6 and is announced once, as 3. Grade 1 does not change and
    // is not listed.
    player.setCubeData(xml("grade1=5 grade2=3"));
    const RewardedPtr bundle = Rewarded::from(
        xml("", tag("player_cube", "grade1=5 grade2=4 bonus=7") + tag("player_cube", "grade1=5 grade2=6")));
    EXPECT_THAT(bundle->reward_list, ElementsAre(Entry{12, 3}));
    EXPECT_EQ(bundle->cube2, 3);
    EXPECT_EQ(player.getCubeCount(2), 6);
    // The second element has no bonus, so the 7 from the first stands.
    EXPECT_EQ(player.getCubeBonus(1), 7);
}

TEST_F(Rewards, TheTypeChoosesTheWording) {
    const RewardedPtr bundle = Rewarded::from(xml("gold=1500", tag("hero", "id=1 model_id=4")));
    EXPECT_EQ(bundle->messages().at(0),
              "Received<b><font color='#C33200'> 1,500 Gold </font></b>\nas a reward for quest completion!");

    // The wording is chosen when messages is called, so a new type rewords the same bundle without
    // crediting it again.
    bundle->type = 2;
    EXPECT_THAT(bundle->messages(),
                ElementsAre("You have obtained <b><font color='#C33200'>1,500 Gold</font></b>.",
                            "You have obtained <b><font color='#C33200'>4-Star Ajax Hero</font></b>."));

    bundle->type = 10;
    bundle->attendance_day = 7;
    EXPECT_THAT(
        bundle->messages(),
        ElementsAre(
            "Received<b><font color='#C33200'> 1,500 Gold </font></b>\nas reward for 7-day login.",
            "As 7-day login reward, \nyou have obtained \n<b> <font color='#C33200'>4-Star Ajax Hero</font></b>."
            "\nThe Hero will be delivered to the mailbox."));
}

TEST_F(Rewards, EveryKindHasAMessage) {
    const RewardedPtr bundle = Rewarded::from(xml(
        "gold=1 cash=1 mana=1 ap=1 medal=1 mine=1",
        tag("player_cube", "grade1=1 grade4=1") + tag("equip", "id=7 model_id=1") + tag("cash_item", "id=4 amount=1")));
    // Six amounts, two cube grades, one item of equipment and one cash item. ASSERT stops the test
    // before back() could be called on an empty list.
    ASSERT_EQ(bundle->messages().size(), 10);
    EXPECT_THAT(bundle->messages().back(), testing::HasSubstr("> Nectar <"));
}

TEST_F(Rewards, CodeStringsAreReadTokenByToken) {
    using Token = RewardToken;
    // Double blanks give an empty token, which keeps the later ones in their places. Numbers that
    // can't be read are 0, and a second "-" part is dropped.
    EXPECT_THAT(Token::parseAll("g0*500 h12_34-5-9*1  e7_2*3 cx*y $"),
                ElementsAre(Token{'g', 0, 0, 0, 500}, Token{'h', 12, 34, 5, 1}, Token{}, Token{'e', 7, 2, 0, 3},
                            Token{'c'}, Token{'$'}));
    // An empty text gives no token at all, not one empty token.
    EXPECT_TRUE(Token::parseAll("").empty());

    // Case tells kinds apart, as in m and M. For c the number can choose the kind too: 125 and 123
    // have their own, 7 the common one. An unknown letter gives 1.
    const std::map<std::string, int> kinds = {{"m0*1", 7},    {"M0*1", 8}, {"C3*1", 13}, {"c125*1", 58},
                                              {"c123*1", 59}, {"c7*1", 6}, {"?", 1}};
    for (const auto& [token, kind] : kinds) EXPECT_EQ(Token::parse(token).kind(), kind) << token;
}

}  // namespace
}  // namespace gorvane
