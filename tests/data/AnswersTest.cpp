/*
 * Logs in through standin::Visitor and checks that the answers fill the tables and agree with the
 * client's own formulas, then feeds the same loaders empty and senseless answers. LOADERS ties the
 * pages to the functions that read them, and both the login and the junk test walk it. The
 * fixture's small tables are in place before a test begins, and the login loads its own after
 * them.
 */
#include <set>

#include "data/DataTest.h"
#include "game/data/Equip.h"
#include "game/data/Hero.h"
#include "game/data/Rewarded.h"
#include "game/data/base/BuildBase.h"
#include "game/data/base/ResearchBase.h"
#include "game/data/model/EquipModel.h"
#include "game/data/model/HeroModel.h"
#include "standin/Visitor.h"

namespace gorvane {
namespace {

using Answers = DataTest;

// Walked in key order, not in the order written here: model/CashItemModelList, for one, is loaded
// before model/ResearchModelList.
const std::map<std::string, void (*)(const Xml&)> LOADERS = {
    {"model/BuildModelList", &GameData::buildBaseLoaded},
    {"model/CardLevelModelList", &GameData::heroLevelModelBaseLoaded},
    {"model/ResearchModelList", &GameData::researchBaseLoaded},
    {"model/ResearchNumModelList", &GameData::researchNumLoaded},
    {"model/CashItemModelList", &GameData::cashItemBaseLoaded},
    {"model/HeroModelList", &GameData::heroModelLoaded},
    {"model/EquipModelList", &GameData::equipModelLoaded},
    {"model/DungeonModelList", &GameData::dungeonBaseLoaded},
    {"model/DungeonEventModel", &GameData::eventDungeonBaseLoaded},
    {"model/WarRewardModelList", &GameData::guildwarRewardLoaded},
};

// The tunables come first, then the reference tables, then the player whose rows refer to them,
// and init last.
void logIn(standin::Visitor& visitor) {
    const auto get = [&](const std::string& page) {
        return Xml::parse(visitor.http.Get(("/game/" + page).c_str())->body);
    };
    Value::init(get("auth/DeviceLogin2"));
    for (const auto& [page, load] : LOADERS) load(get(page));
    GameData::updatePlayerForStart(get("auth/UserLogin2"));
    GameData::init();
}

TEST_F(Answers, TheStandInFillsEveryTable) {
    standin::Visitor visitor;
    logIn(visitor);

    EXPECT_EQ(GameData::build_list.size(), 6);
    EXPECT_EQ(GameData::research_list.size(), 12);
    EXPECT_EQ(GameData::dungeon_map.size(), 120);
    EXPECT_FALSE(GameData::getEventDungeonList(0).empty());
    EXPECT_FALSE(GameData::guildwar_reward_list.empty());
    EXPECT_FALSE(GameData::cash_item_shop_rune.empty());
    EXPECT_GT(GameData::getHeroNextExp(7, 1), 0);

    std::set<std::pair<int, int>> heroes, equipment;
    for (const auto& [id, model] : GameData::hero_model_map) {
        // A model counts when it has a god and its unit has a research entry. The set folds models
        // of the same god and grade into one.
        if (model->god > 0 && GameData::getResearch(model->unit)) heroes.emplace(model->god, model->grade);
    }
    for (const auto& [id, model] : GameData::equip_model_map) equipment.emplace(model->getEquipType(), model->grade);
    // Sets of pairs show a gap that a plain count would hide: 3 gods in 7 grades must give 21
    // different pairs, however many models there are.
    EXPECT_EQ(heroes.size(), 3 * 7) << "every god in every grade";
    EXPECT_EQ(equipment.size(), 3 * 7) << "every type in every grade";
}

TEST_F(Answers, TheClientsFormulasAgreeWithTheStandIn) {
    standin::Visitor visitor;
    logIn(visitor);

    // With no heroes the loop below would pass without checking anything.
    ASSERT_FALSE(GameData::hero_list.empty());
    for (const HeroPtr& hero : GameData::hero_list) {
        EXPECT_EQ(hero->get_model_atk(hero->level), hero->atk) << hero->name;
        EXPECT_EQ(hero->get_model_def(hero->level), hero->def) << hero->name;
    }
    for (const EquipPtr& equip : GameData::equip_list) EXPECT_NE(equip->item_text, "") << equip->name;
    for (const BuildBasePtr& building : GameData::build_list) EXPECT_GT(building->level, 0) << building->name;
    EXPECT_GT(player.getTotalAmount(), 0);
}

TEST_F(Answers, EmptyAndSenselessAnswersAreHarmless) {
    // Text and 1e99 where a whole number belongs, the lowest int as a level, effects without
    // numbers and a report of bare separators.
    const std::string junk =
        "id=x level=-2147483648 model_id=1e99 effect=* magic_effect=* build=9 report=;;; deploy1=1";
    std::string everything;
    // A name comes up as a filled element, as an empty one, and in a list of one filled and two
    // empty rows.
    for (const char* name : {"player", "hero", "equip", "cash_item", "player_cube", "get_cube", "war", "raid"}) {
        everything += tag(name, junk) + tag(name, "") + listOf(name, {junk, "", ""});
    }
    // A default Xml, a bare root, and a root with junk both in its own fields and in its children.
    for (const Xml& answer : {Xml(), xml(""), xml(junk, everything)}) {
        for (const auto& [page, load] : LOADERS) load(answer);
        GameData::updatePlayerForStart(answer);
        GameData::init();
        GameData::updatePlayer(answer);
        GameData::updateWar(answer);
        GameData::updateRaid(answer);
        Rewarded::from(answer)->messages();
        GameData::removeHeroList(answer.children("hero"));
        EXPECT_EQ(player.getTotalAmount(), 0);
        EXPECT_TRUE(GameData::getDungeonListNew(INT_MAX, 1).empty());
    }
    EXPECT_TRUE(GameData::hero_list.empty());
}

}  // namespace
}  // namespace gorvane
