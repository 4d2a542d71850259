#pragma once

#include <array>
#include <list>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "standin/core/World.h"

/// Inside a struct: the fields that are saved. A field that the saved game lacks keeps its default.
#define STANDIN_SAVED(Type, ...) NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Type, __VA_ARGS__)

namespace standin {

using Json = nlohmann::json;

/// The one account. Fields that end in `_at` are epoch seconds: when that stock last grew.
struct Player {
    int id = 1001;
    std::string name;
    int god = 0, level = 1, exp = 0, tutorialed = 0;
    int gold = 0, mana = 0, medal = 0, cash = 0, ap = 0, bp = 0;
    double ap_at = 0, bp_at = 0;
    int territory = 0, win = 0, lose = 0, dungeon = 0;
    int chocolate = 0, chocolate_state = 0, gacha_point = 0, hero_cnt = 0, review_event = 0;
    /// Hero ids by army slot - 1.
    std::array<int, 4> deploy{};
    int deploy_select = 0;
    /// By tier - 1.
    std::array<int, 4> cubes{};
    /// Percent that failures have added to the next try with that tier.
    std::array<int, 4> cube_bonus{};
};

/// An owned copy of a <hero> row.
struct Hero {
    int id = 0, model_id = 0, level = 1, exp = 0, enhance = 0;
    /// Ids of the weapon, armour and accessory worn.
    std::array<int, 3> equip{};

    Row model() const { return World::get("hero", model_id); }
    int grade() const { return model().integer("grade"); }
};

/// An owned copy of an <equip id name desc type grade god_type image effect glyph/> row.
struct Equip {
    int id = 0, model_id = 0, level = 1, hero_id = 0, magic = 0;
    std::string effect, magic_effect;

    Row model() const { return World::get("equip", model_id); }
    int grade() const { return model().integer("grade"); }
};

/// Buildings, research and mines. Fields that end in `_end` are the epoch seconds at which that work is done.
struct Town {
    /// Levels by building id - 1.
    std::array<int, 6> build{};
    /// Levels by troop id - 1.
    std::array<int, 12> research{};
    int build_id = 0, research_id = 0;
    double build_end = 0, research_end = 0;
    int tgold = 0, tmana = 0;
    double tgold_at = 0, tmana_at = 0;
};

/// How far the player is in one quest group.
struct Quest {
    enum Step { PREINTRO = 1, PREACCEPT, PROGRESS, READY, COMPLETE };

    int id = 0, seq = 1, state = PREINTRO;
    std::array<int, 4> counts{};
    /// The day on which it was handed out.
    int day = 0;
};

/// The saved game. Lists, so that a reference survives what is added meanwhile.
struct State {
    Player player;
    Town town;
    std::list<Hero> heroes;
    std::list<Equip> equips;
    std::list<Quest> quests;
    /// Owned amounts by shop item id.
    std::map<std::string, int> items;
    int last_id = 100;
    /// The page groups' own; saved beside the fields above.
    Json sections = Json::object();
};

Json toJson(const State& state);
State stateFromJson(Json json);

}  // namespace standin
