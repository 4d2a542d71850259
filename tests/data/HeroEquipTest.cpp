/*
 * Checks how effect codes turn into an item's sums and texts, and how a hero combines its
 * template, its evolution and the equipment it wears. Items and heroes are added to GameData,
 * where a hero finds its equipment by id, so a test adds the item before it asks the hero for
 * sums. Sums are worked out when data is set or setEquipStat is called, and the tests repeat those
 * calls to show that nothing piles up.
 */
#include "data/DataTest.h"
#include "game/data/Equip.h"
#include "game/data/Hero.h"
#include "game/data/TempData.h"

namespace gorvane {
namespace {

using HeroEquip = DataTest;

// The effect is passed apart from the pairs because it may hold blanks, at which fields would
// split it.
EquipPtr equipWith(std::string_view pairs, std::string_view effect) {
    return GameData::addEquip(xml(pairs, cat("<effect>", effect, "</effect>")));
}

TEST_F(HeroEquip, EffectsBecomeSumsAndLinesInTheLocalesDecimals) {
    // An effect is code*base*step and grows from level 1: at level 3, A*10*2 gives 10 + 2 * 2 = 14
    // and BAO*0.01*0.005 gives 0.02, shown as 2%.
    const EquipPtr english = equipWith("id=1 level=3", "A*10*2 BAO*0.01*0.005");
    EXPECT_DOUBLE_EQ(english->add_atk, 14);
    EXPECT_DOUBLE_EQ(english->add_army_atk, 0.02);
    EXPECT_EQ(english->item_text, "Hero ATK 14.000\nArmy ATK 2.000%");

    L::setL("ko", STRING_TABLE);
    EXPECT_EQ(equipWith("id=2 level=3", "A*10*2 BAO*0.01*0.005")->item_text, "Hero ATK 14.0\nArmy ATK 2.0%");
    // New data replaces the old effects, so the attack sum falls back to 0.
    english->setData(xml("id=1 level=1 effect=D*4*1"));
    EXPECT_EQ(english->item_text, "Hero DEF 4.000");
    EXPECT_EQ(english->add_atk, 0);
}

TEST_F(HeroEquip, BrokenEffectTokensAreSkipped) {
    // Only the last token counts: the others have an unknown code, a part too few, a word for a
    // number, or no parts.
    const EquipPtr equip = equipWith("id=1 level=1", "X*1*1  A*5 A*five*1 * A*3*0");
    EXPECT_EQ(equip->add_atk, 3);
    EXPECT_EQ(equip->item_text, "Hero ATK 3.000");
    EXPECT_EQ(equip->getEffectVector()->size(), 1);
}

TEST_F(HeroEquip, MagicAddsItsAmountAndNamesItsStep) {
    const EquipPtr equip = equipWith("id=1 level=1 magic=2 magic_effect=A*2.5", "A*1*0");
    // 1 from the effect and 2.5 from the magic, which has no step per level.
    EXPECT_EQ(equip->add_atk, 3.5);
    EXPECT_EQ(equip->magic_text, "Hero ATK 2.5 (Magic step 2)");
    // As magic, BAO adds nothing and names nothing, yet the step is still shown. Without a
    // magic_effect the whole text is empty.
    equip->setData(xml("magic=2 magic_effect=BAO*5"));
    EXPECT_EQ(equip->add_army_atk, 0);
    EXPECT_EQ(equip->magic_text, " (Magic step 2)");
    equip->setData(xml("magic=2"));
    EXPECT_EQ(equip->magic_text, "");
}

TEST_F(HeroEquip, ThePreviewEndsAtThePlayersLevel) {
    const EquipPtr equip = equipWith("id=1 level=10", "BDA*0.1*0.01");
    player.level = 10;
    // Argument 1 is the item's present level and 2 the next. At level 10 that is 0.1 + 9 * 0.01 =
    // 19%; level 11 has no preview until the player reaches it.
    EXPECT_FALSE(equip->getEffectVector(2));
    EXPECT_EQ(equip->getEffectVector(1).value().at(0).value, "19.000%");
    player.level = 11;
    EXPECT_EQ(equip->getEffectVector(2).value().at(0).value, "20.000%");
    EXPECT_FALSE(equipWith("id=2", "")->getEffectVector());
}

TEST_F(HeroEquip, AHeroSumsWhatItStillHas) {
    equipWith("id=7 model_id=1 level=1", "A*1*0 D*2*0 BAO*3*0 BDO*4*0 BAA*5*0 BDA*6*0");
    // Item 9 was never added, so slot 3 must add nothing and have no model.
    const HeroPtr hero = GameData::addHero(xml("id=1 atk=100 def=50 equip2=7 equip3=9"));
    hero->setEquipStat();
    // The second call must not count the same item twice: attack stays at 100 + 1.
    hero->setEquipStat();
    EXPECT_THAT((std::array{hero->get_last_atk(), hero->get_last_def(), hero->add_army_atk, hero->add_army_def,
                            hero->add_ally_atk, hero->add_ally_def}),
                testing::ElementsAre(101, 52, 3, 4, 5, 6));
    EXPECT_EQ(std::tuple(hero->getEquipImageSlot(2), hero->getEquipTypeSlot(2), hero->getEquipGradeSlot(2)),
              std::tuple(17, 2, 3));
    EXPECT_EQ(hero->getEquipModelSlot(3), nullptr);
}

TEST_F(HeroEquip, EvolutionMultipliesTheTemplatesStat) {
    setTunables({"key=ValueMaxHeroLevel60 value=60", "key=ValueHeroEnhan value=0.1"});
    const HeroPtr hero = GameData::addHero(xml("id=1 model_id=4 level=3 atk=150 diff_atk=10.4"));
    // The template's 100 plus 10 for each of the three levels above the first.
    EXPECT_EQ(hero->get_model_atk(4), 130);
    EXPECT_EQ(hero->get_enhance_atk(), 30);
    hero->enhance = 2;
    // Two evolutions at 0.1 each: 130 * 1.2 = 156.
    EXPECT_EQ(hero->get_model_atk(4), 156);
    hero->model_id = 404;
    EXPECT_EQ(hero->get_model_atk(4), 0);
}

TEST_F(HeroEquip, ACloneKeepsTheHeroAsItWas) {
    const HeroPtr hero = GameData::addHero(xml("id=1 model_id=4 level=3 mix_prob=0.5 type=Material"));
    Hero before;
    before.setDataClone(*hero);
    before.setDataModel();
    // updateHero fills the object already in the store and returns it, so a hero's earlier state
    // survives only in a copy.
    EXPECT_EQ(GameData::updateHero(xml("id=1 model_id=4 level=4 type=material")), hero);
    EXPECT_EQ(std::tuple(before.level, before.mix_prob, before.get_type(), before.name), std::tuple(3, 0.5, 3, "Ajax"));
    // The type is matched by case: "Material" is 3, while "material" falls to 10.
    EXPECT_EQ(hero->get_type(), 10);

    EXPECT_EQ(before.get_comp_order(), 11);
    TempData::selected_hero = hero;
    EXPECT_EQ(before.get_comp_order(), 1);
    EXPECT_EQ(Hero().get_comp_order(), 10);
}

}  // namespace
}  // namespace gorvane
