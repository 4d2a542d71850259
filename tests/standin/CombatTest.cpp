#include <map>
#include <set>

#include "Visitor.h"

namespace standin {
namespace {

using Node = pugi::xml_node;

// A path that leads nowhere gives an empty text, as pugixml's null nodes do, so a missing element
// shows up as a failed comparison.
std::string text(Node node, const char* path) {
    return node.first_element_by_path(path).text().get();
}

// Takes the first entry without an is_npc element, whatever that element would say, and gives an
// empty text if there is none.
std::string firstRival(Node answer) {
    return answer.select_node("battle_player_list/battle_player[not(is_npc)]/id").node().text().get();
}

/// Plays a battle answer as the client does, checks that it leads to `end_list`, and returns its seconds.
double replay(Node answer, std::set<std::string>& types) {
    // Frames that an entry takes when its delay is -1: a damage entry then adds 3, while a delay
    // of 10 adds 10. An entry with delay -1 and a type not listed here throws in at() and fails
    // the test.
    static const std::map<std::string, int> WAITS = {
        {"aid", 20},  {"forward", 4}, {"backward", 11}, {"white", 3},     {"damage", 3}, {"poison", 11}, {"skill", 18},
        {"dead", 12}, {"buff", 12},   {"state", 12},    {"side_heal", 4}, {"heal", 4},   {"effect", 0}};
    struct Figures {
        int full, amount, atk, def;
        bool dead = false;
    };
    // Scales a bonus to whole ten-thousandths, so 0.25 becomes 2500. Buff values in the log are
    // added in the same unit, and the sums can be compared exactly at the end.
    const auto bonus = [](Node army, const char* name) { return int(army.child(name).text().as_double() * 10000); };
    // Side 2 with index 3 becomes 23. This is unique as long as an index stays below 10.
    const auto slot = [](Node army) { return number(army, "side") * 10 + number(army, "idx"); };
    std::map<int, Figures> armies;
    for (Node army : answer.child("start_list")) {
        // The amount is stored twice: once as the ceiling for healing, once as the figure that the
        // log changes.
        armies[slot(army)] = {number(army, "amount"), number(army, "amount"), bonus(army, "b_atk"),
                              bonus(army, "b_def")};
    }
    int frames = 70;
    for (Node log : answer.child("log_list")) {
        const auto at = [&](const char* name) { return log.attribute(name).as_int(); };
        const std::string type = log.attribute("type").value(), name = log.attribute("name").value();
        types.insert(type);
        frames += at("delay") == -1 ? WAITS.at(type) : at("delay");
        // An army that has fallen may not step forward to act.
        if (type == "forward") {
            EXPECT_FALSE(armies.at(at("s_side") * 10 + at("s_idx")).dead);
        }
        // Index 0 means that the entry has no target. It must be skipped here, before the lookup,
        // which throws for a slot that is not in the start list.
        if (at("t_idx") == 0) continue;
        Figures& army = armies.at(at("t_side") * 10 + at("t_idx"));
        EXPECT_FALSE(army.dead) << type;
        // Losses stop at zero: a hit of 80 on 50 leaves 0, not -30.
        if (type == "white" || type == "damage" || type == "poison")
            army.amount = std::max(0, army.amount - at("value"));
        // The ending covers both heal and side_heal. Healing stops at the starting amount.
        if (type.ends_with("heal")) army.amount = std::min(army.full, army.amount + at("value"));
        // The first letter picks the figure, a for attack and anything else for defence. The
        // ending picks the sign: inc adds the value, every other name subtracts it.
        if (type == "buff")
            (name[0] == 'a' ? army.atk : army.def) += name.ends_with("inc") ? at("value") : -at("value");
        // The army was alive a few lines above, so this can only set the flag and never revives
        // anyone. A dead entry therefore has to be the last one aimed at its army.
        army.dead = type == "dead";
    }
    int enemies = 0;
    for (Node army : answer.child("end_list")) {
        const Figures& played = armies.at(slot(army));
        // The last pair ties death to the amount: an army at zero needs its dead entry, and an
        // army with units left must not have one.
        EXPECT_EQ(std::tuple(played.amount, played.atk, played.def, played.dead),
                  std::tuple(number(army, "amount"), bonus(army, "b_atk"), bonus(army, "b_def"), played.amount == 0));
        if (number(army, "side") == 2) enemies += played.amount;
    }
    // Side 2 is the enemy. A single surviving unit there makes the result a loss.
    EXPECT_EQ(text(answer, "battle_result"), enemies == 0 ? "Win" : "Lose");
    // At 24 frames a second, 720 frames make 30 seconds.
    return frames / 24.0;
}

TEST(StandinCombat, LogsUseEveryEntryTypeAndAgreeWithTheirEnd) {
    Visitor visitor;
    // The visit fights 46 dungeon levels in a row, so the player gets plenty of ap and a high
    // dungeon mark first.
    visitor.server.patchState(R"({"player": {"ap": 9999, "dungeon": 120}})");
    std::vector<std::string> pages = {"raid/doBattle"};
    for (int level = 30; level <= 120; level += 2) pages.push_back("dungeon/doBattle?level=" + std::to_string(level));
    pages.push_back("battle/doBattle?target=" + firstRival(visitor.get("battle/BattleList")) + "&aid_player=119");

    // Collected over all pages, since no single fight has to show every type or both results.
    std::set<std::string> types, results;
    for (const std::string& page : pages) {
        SCOPED_TRACE(page);
        const Node answer = visitor.get(page);
        // Accepts fights of 20 to 40 seconds, which is 480 to 960 frames.
        EXPECT_NEAR(replay(answer, types), 30, 10);
        results.insert(text(answer, "battle_result"));
    }
    // Thirteen is the number of entries in WAITS, and the two results are Win and Lose.
    EXPECT_EQ(types.size(), 13u);
    EXPECT_EQ(results.size(), 2u);
}

TEST(StandinCombat, ANewPlayerWinsTheFirstFights) {
    for (const std::string god : {"1", "2", "3"}) {
        Visitor visitor("new");
        visitor.get("auth/doRegister?name=Pupil&god_type=" + god);
        visitor.server.patchState(R"({"player": {"deploy": [0, 0, 0, 0]}})");
        EXPECT_EQ(visitor.refusal("dungeon/doBattle?level=1"), "need_deploy_unit");
        // state() gives JSON text, so the hero's id can be pasted into the patch as it stands.
        visitor.server.patchState(R"({"player": {"deploy": [)" + visitor.server.state("/heroes/0/id") + ", 0, 0, 0]}}");

        // Level 2 is refused until level 1 has been won, which the saved dungeon mark of 1 shows
        // further down.
        EXPECT_EQ(visitor.refusal("dungeon/doBattle?level=2"), "invalid_level");
        const Node first = visitor.get("dungeon/doBattle?level=1");
        std::set<std::string> types;
        EXPECT_EQ(text(first, "battle_result"), "Win");
        EXPECT_NEAR(replay(first, types), 30, 10);
        EXPECT_EQ(visitor.saved("/player/dungeon"), 1);
        const std::string npc = text(visitor.get("battle/BattleList"), "battle_player_list/battle_player/id");
        EXPECT_EQ(text(visitor.get("battle/doNpcBattle?target=" + npc), "battle_result"), "Win");
    }
}

TEST(StandinCombat, AGrudgeIsAnsweredOnceAndABeatenRivalIsShielded) {
    Visitor visitor;
    visitor.server.patchState(R"({"targets": {"grudges": [{"id": 7, "rival": 160, "type": 2, "until": 2e9}]}})");
    const int territory = visitor.saved("/player/territory"), bp = visitor.saved("/player/bp");
    // This grudge is of type 2, which doRevenge accepts. Asking for it as a counter finds no
    // target and leaves it open for the call below.
    EXPECT_EQ(visitor.refusal("battle/doCounter?target=160&counter_id=7"), "not_exist_target");

    const Node answer = visitor.get("battle/doRevenge?target=160&revenge_id=7&aid_player=0&page=1");
    EXPECT_GT(number(answer, "new_territory"), 0);
    EXPECT_EQ(number(answer, "player/territory"), territory + number(answer, "new_territory"));
    EXPECT_EQ(number(answer, "player/bp"), bp - 1);
    // The answered grudge was the only one, so the list comes back empty.
    EXPECT_FALSE(answer.child("revenge_player_list").first_child());
    EXPECT_EQ(visitor.refusal("battle/doBattle?target=160"), "no_atk_protected");
}

TEST(StandinCombat, TheRaidGoesThroughItsPhasesAndItsBossCanFall) {
    Visitor visitor;
    const int hp = number(visitor.get("raid/RaidInfo"), "raid/event/hp");
    const int damage = number(visitor.get("raid/doBattle"), "raid/damage");
    EXPECT_EQ(number(visitor.get("raid/RaidInfo"), "raid/event/hp"), hp - damage);
    // Each pass reads the phase before it moves the clock by that phase's remaining time. After
    // the fourth, a raid with the next number has begun.
    for (const char* phase : {"boss", "boss_end", "reward", "none"}) {
        const Node raid = visitor.get("raid/RaidInfo").child("raid");
        EXPECT_EQ(text(raid, "event/type"), phase);
        EXPECT_GT(number(raid, "event/hp"), 0);
        visitor.now += number(raid, "next/remain");
    }
    EXPECT_EQ(number(visitor.get("raid/RaidInfo"), "raid/seq"), 2);

    visitor.now += 500;
    // The condition itself fights, since refusal() sends the request, and the body buys the means
    // for the next fight. The bound of 20 ends the loop even if the boss never falls.
    for (int fights = 0; fights < 20 && visitor.refusal("raid/doBattle") != "no_raid"; ++fights) {
        visitor.get("raid/doBuyRp?type=2");
    }
    // Compared as text, because a missing element would also read as the number 0.
    EXPECT_EQ(text(visitor.get("raid/RaidInfo"), "raid/event/hp"), "0");
    EXPECT_EQ(text(visitor.get("raid/RankList?page=-1"), "player_list/battle_player/id"),
              visitor.server.state("/player/id"));
}

TEST(StandinCombat, AnArenaRunPaysOnceASeason) {
    Visitor visitor;
    EXPECT_EQ(visitor.refusal("arena/doList"), "not_in_arena");
    Node run = visitor.get("arena/doJoin").child("player_arena");
    // State 1 means that the run is still open. Each fight returns the updated run, and it ends
    // when either the wins or the losses reach their goal.
    while (number(run, "state") == 1) {
        EXPECT_EQ(visitor.get("arena/doList").select_nodes("player_arena/list/data").size(), 3u);
        run = visitor.get("arena/doBattle?target_idx=2").child("player_arena");
    }
    EXPECT_TRUE(number(run, "win") == number(run, "goal_win") || number(run, "lose") == number(run, "goal_lose"));
    const Node paid = visitor.get("arena/doReward");
    EXPECT_GT(number(paid, "rewarded/gold"), 0);
    EXPECT_EQ(number(paid, "player/arena/state"), 3);
    EXPECT_EQ(visitor.refusal("arena/doReward"), "no_reward");

    // Moves to the end of the season, where the arena is no longer on, and then by the time until
    // the next one, when joining works again.
    visitor.now += number(paid, "player/arena/arena_end_remain");
    const Node closed = visitor.get("player/Data").child("player").child("arena");
    EXPECT_FALSE(closed.child("on"));
    visitor.now += number(closed, "next");
    EXPECT_EQ(visitor.refusal("arena/doJoin"), "");
}

TEST(StandinCombat, AWarGoesThroughItsStates) {
    Visitor visitor;
    const std::string declare = "war/doDeclare?target=" + text(visitor.get("war/GuildList"), "guild_list/guild/id");
    Node war = visitor.get(declare).child("war");
    EXPECT_EQ(text(war, "state"), "Before");
    // While the war stands, the same request is refused. It is used once more at the end, when the
    // war has been removed.
    EXPECT_EQ(visitor.refusal(declare), "player_guild_in_war");
    EXPECT_EQ(visitor.refusal("war/doBattle"), "not_in_war");
    // Both guilds' lists are counted together and must add up to the two member counts of the war.
    EXPECT_EQ(int(visitor.get("war/WarBattlePlayer").select_nodes("*/battle_player").size()),
              number(war, "src_count") + number(war, "target_count"));

    visitor.now += number(war, "start_remain");
    const int damage = number(visitor.get("war/doBattle"), "war_player/point");
    war = visitor.get("war/War").child("war");
    EXPECT_EQ(text(war, "state"), "OnWar");
    EXPECT_GT(damage, 0);
    // The points earned equal the loss of the first target, measured from its maximum.
    EXPECT_EQ(number(war, "ta1"), number(war, "tma1") - damage);

    visitor.now += number(war, "end_remain");
    const Node info = visitor.get("war/WarInfo");
    EXPECT_EQ(text(info, "war/state"), "After");
    // A player without a reward element does not match either, so exactly one player has something
    // to collect.
    EXPECT_EQ(info.select_nodes("war_player_list/war_player[reward != '']").size(), 1u);
    EXPECT_GT(number(visitor.get("war/getReward"), "rewarded/medal"), 0);
    EXPECT_EQ(visitor.refusal("war/getReward"), "already_get_reward");

    visitor.now += number(info, "war/remove_remain");
    EXPECT_FALSE(visitor.get("war/GuildWarStatus").child("guild"));
    EXPECT_EQ(visitor.refusal(declare), "");
}

}  // namespace
}  // namespace standin
