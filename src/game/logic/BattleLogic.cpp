/*
 * Launches each kind of fight and turns the server's answer into the state that the battle and
 * result pages read. An entry method raises the TempData flags of its kind and posts through one
 * helper; battleLoaded then unpacks the answer step by step into TempData and its own statics, and
 * opens a page. The answer is also held until resultEnded applies the player record and quest
 * progress. The flags must survive from launch to answer, because they decide the result state and
 * whether playback is skipped.
 */
#include "game/logic/BattleLogic.h"

#include <algorithm>
#include <utility>

#include "game/GameMain.h"
#include "game/common/net/Comm.h"
#include "game/control/PageControl.h"
#include "game/data/Binding.h"
#include "game/data/GameData.h"
#include "game/data/Hero.h"
#include "game/data/Rewarded.h"
#include "game/data/TempData.h"
#include "game/data/base/WarBase.h"
#include "game/data/battle/BattleObject.h"
#include "game/data/model/GuildMember.h"
#include "game/logic/QuestLogic.h"
#include "platform/base/Renew.h"
#include "platform/text/WrittenText.h"
#include "quernkit/sound/SoundControl.h"

namespace gorvane {
namespace {

enum Background { FIELD = 1, LABYRINTH = 10, RAID = 20 };

constexpr int OWN_SIDE = 1;

/// A fight that never came about must not colour the next one.
void lowerBattleFlags() {
    TempData::in_tartaros = false;
    TempData::in_guild_war = false;
    TempData::guildwar_in_state = false;
    TempData::raid_battle_in_state = false;
}

// The background is stored before the request goes out, just as callers raise their flags before
// calling, so the state is already in place when battleLoaded runs. lowerBattleFlags travels along
// to undo those flags if no battle follows.
void fight(const std::string& page, Background background, Params params = {}) {
    TempData::battle_bg_type = background;
    Comm::action(page, &BattleLogic::battleLoaded, std::move(params), &lowerBattleFlags);
}

// An aid_player of 0 means that no supporter is selected.
int supporterId() {
    return TempData::selected_supporter ? TempData::selected_supporter->player_id : 0;
}

// The flag is written for every answer, so a battle without a raid element clears it. The damage
// and coin figures then keep their old values and mean something only while the flag is set.
void takeRaidOutcome(const Xml& raid) {
    TempData::is_raid_battle = bool(raid);
    if (!raid) return;
    TempData::raid_damage = raid.integer("damage");
    TempData::raid_total_damage = raid.integer("total_damage");
    TempData::raid_coin = raid.integer("coin");
}

// The first raised flag wins, so the order of the tests is a ranking: guild war, raid, arena,
// tartaros. A won raid with in_arena still up gives "raid_victory". Must run after
// takeRaidOutcome, which sets is_raid_battle.
std::string resultState(bool won) {
    if (TempData::in_guild_war) return won ? "guildwar_victory" : "guildwar_defeat";
    if (TempData::is_raid_battle) return won ? "raid_victory" : "raid_defeat";
    if (TempData::in_arena) return won ? "arena_victory" : "arena_defeat";
    if (TempData::in_tartaros) return won ? "tartaros_victory" : "tartaros_defeat";
    return won ? "victory" : "defeat";
}

// Gathers three figures for each own army: the amount at the start, at the end and after revival.
// It reads obj_list and log_list, so takeReplay must have filled them from the same answer. An
// army that starts with 100, ends with 40 and is listed under revive with 70 gets max 100, remain
// 40 and last 70.
void takeRevival(const Xml& answer) {
    auto& obj_revive = TempData::battle_revive;
    obj_revive.clear();
    for (const auto& army : BattleLogic::obj_list) {
        if (army->side == OWN_SIDE) {
            obj_revive[army->idx] = {.unit_image = army->unit_image, .max_amount = army->amount};
        }
    }
    for (const Xml& army : answer.rows("end_list", "object")) {
        const auto entry = obj_revive.find(army.integer("idx"));
        // The side is tested as well as the idx, so an enemy army with the same idx cannot
        // overwrite an own one. Using find keeps an unknown idx from adding an entry.
        if (entry == obj_revive.end() || army.integer("side") != OWN_SIDE) continue;
        entry->second.remain_amount = army.integer("amount");
    }
    for (const Xml& army : answer.rows("revive", "object")) {
        const auto entry = obj_revive.find(army.integer("idx"));
        if (entry != obj_revive.end()) entry->second.last_amount = army.integer("amount");
    }
    TempData::battle_revive_view = !BattleLogic::log_list.empty();
}

void takeRewards(const Xml& answer) {
    const Xml cards = answer.child("pvp_reward");
    TempData::result_card_state = bool(cards);
    // Binding is what adds a bundle to the stores; this one is never shown.
    Rewarded::from(cards.child("rewarded"));

    TempData::battle_territory = answer.integer("new_territory");
    // Cleared first, so that an answer without rewards leaves null here and not the bundle of the
    // previous battle.
    TempData::battle_rewarded = nullptr;
    if (const Xml rewarded = answer.child("rewarded")) {
        auto bundle = std::make_shared<Rewarded>();
        bundle->territory = TempData::battle_territory;
        bundle->territory_view = false;
        bundle->setData(rewarded);
        TempData::battle_rewarded = std::move(bundle);
    }
}

void takeGains(const Xml& answer) {
    // Negative gold and mana are stored as 0, so -300 becomes 0; experience and event coins are
    // taken as they come.
    TempData::taros_gold = std::max(0, answer.integer("gold"));
    TempData::taros_mana = std::max(0, answer.integer("mana"));
    TempData::taros_new_exp = answer.integer("new_exp");
    TempData::taros_new_point = answer.integer("event_coin");
    if (const Xml player = answer.child("player")) {
        TempData::player_cur_exp = player.integer("exp");
        TempData::player_max_exp = player.integer("next_exp");
    }
}

void showTutorialLayer(bool visible) {
    GameMain::m->tutorial->visible = visible;
}

// Picks the page to open. A tartaros run with skip_taros set goes straight to the result, and so
// does a battle with an empty log, since there is nothing to play. Needs log_list from the current
// answer.
void showBattle() {
    if (TempData::in_tartaros && TempData::skip_taros) {
        PageControl::unloadByKey("taros");
        PageControl::load("result");
        return;
    }
    PageControl::unloadByKey("battle_map");
    if (BattleLogic::log_list.empty()) {
        PageControl::load("result");
        return;
    }
    PageControl::load("battle");
    SoundControl::playBgm("bgm_battle");
}

}  // namespace

void BattleLogic::pvp(int target) {
    fight("battle/doBattle", FIELD,
          {{"target", target}, {"aid_player", supporterId()}, {"quest", QuestLogic::progressForBattle()}});
}

void BattleLogic::counter(int target, int counter_id) {
    fight("battle/doCounter", FIELD,
          {{"target", target},
           {"counter_id", counter_id},
           {"aid_player", supporterId()},
           {"page", GameData::revenge_page},
           {"quest", QuestLogic::progressForBattle()}});
}

void BattleLogic::revenge(int target, int revenge_id) {
    fight("battle/doRevenge", FIELD,
          {{"target", target},
           {"revenge_id", revenge_id},
           {"aid_player", supporterId()},
           {"page", GameData::revenge_page},
           {"quest", QuestLogic::progressForBattle()}});
}

void BattleLogic::npc(int target) {
    fight("battle/doNpcBattle", FIELD, {{"target", target}, {"quest", QuestLogic::progressForBattle()}});
}

void BattleLogic::raid() {
    TempData::raid_battle_in_state = true;
    TempData::raid_end_state = false;
    fight("raid/doBattle", RAID);
}

void BattleLogic::dungeon(int level) {
    TempData::in_tartaros = true;
    fight("dungeon/doBattle", LABYRINTH,
          {{"level", level}, {"quest", QuestLogic::progress("TarosWin", "TarosWinOnly")}});
}

void BattleLogic::eventDungeon(int level, int event_id) {
    TempData::in_tartaros = true;
    fight("event/doBattle", LABYRINTH, {{"level", level}, {"event_id", event_id}});
}

void BattleLogic::guild_war() {
    TempData::guildwar_end_pop = false;
    TempData::guildwar_revive = false;
    TempData::guildwar_in_state = true;
    // resultState checks this flag before the others, so it must be up by the time the answer
    // arrives.
    TempData::in_guild_war = true;
    fight("war/doBattle", LABYRINTH);
}

void BattleLogic::loadBattleList() {
    Comm::action("battle/BattleList", &battleListLoaded);
}

void BattleLogic::loadBattleListRe() {
    Comm::action("battle/BattleList", &battleListLoaded, {{"flag", "1"}});
}

void BattleLogic::refreshListWithAp() {
    Comm::action("battle/doRefreshList", &battleListLoaded, {{"ap", 1}});
}

void BattleLogic::battleListLoaded(const Xml& answer) {
    GameData::updateBattleList(answer);
    if (const Xml player = answer.child("player")) {
        if (answer.has("rank")) GameData::player_rank = answer.integer("rank");
        // Bound ahead of the usual update, which then sees no gift of chocolate to announce.
        GameData::player.setData(player);
        QuestLogic::questReachCheckFull();
    }
    GameData::updatePlayer(answer);
}

void BattleLogic::loadRevengeList(int page) {
    TempData::revenge_refresh = true;
    Comm::request("battle/RevengeList", &revengeListLoaded, {{"page", page}}, {.check = true});
}

void BattleLogic::revengeListLoaded(const Xml& answer) {
    // Stored because counter and revenge send the page back with their requests.
    if (answer.has("page")) GameData::revenge_page = answer.integer("page");
    if (answer.has("max_page")) GameData::revenge_max_page = answer.integer("max_page");
    GameData::updateRevengeList(answer);
    GameData::updatePlayer(answer);
}

// The order follows from what each step reads: takeReplay fills the lists that takeRevival and
// showBattle use, and takeRaidOutcome sets the flag that resultState tests. Opening the page comes
// after all the result data is in TempData.
void BattleLogic::battleLoaded(const Xml& answer) {
    held_answer_ = answer;
    GameData::cur_war.updateOwnPlayer(answer);
    takeReplay(answer);
    takeRevival(answer);
    if (answer.has("player_arena")) GameData::player.setArenaData(answer);
    takeRaidOutcome(answer.child("raid"));
    GameData::updateRaidPlayer(answer);
    TempData::result_state = resultState(answer.text("battle_result") == "Win");
    takeHeroGains(answer);
    takeRewards(answer);
    takeLevelUp(answer.child("levelup"));
    takeGains(answer);

    // Stays hidden through battle and result, until resultEnded shows it again.
    showTutorialLayer(false);
    GameData::updateBattleList(answer);
    GameData::updateRevengeList(answer);
    if (const Xml effect = answer.child("town_effect")) GameData::town_effect.setData(effect);
    showBattle();
    GameData::player.setEvent(answer);
}

void BattleLogic::takeReplay(const Xml& answer) {
    for (const Xml& side : answer.children("battle_main")) {
        if (side.integer("side") == OWN_SIDE) {
            name1 = bounded(side.text("name"), Written::name);
            power1 = max_power1 = side.integer("amount");
        } else {
            name2 = bounded(side.text("name"), Written::name);
            power2 = side.integer("amount");
        }
    }
    // The larger starting total scales both bars: with 800 against 500 the length is 800, and the
    // second bar starts at five eighths.
    max_power = std::max(power1, power2);

    // The log is appended to and has to be emptied first, while obj_list below is replaced as a
    // whole.
    log_list.clear();
    for (const Xml& log : answer.rows("log_list", "log")) log_list.emplace_back().setData(log);
    aid_hero = bindOne<Hero>(answer.child("aid").child("hero"));
    obj_list = bindAll<BattleObject>(answer.rows("start_list", "object"));
}

void BattleLogic::takeHeroGains(const Xml& answer) {
    const std::vector<Xml> heroes = answer.rows("hero_list", "hero");
    TempData::view_hero_exp = !heroes.empty();
    if (answer.has("hero_list")) reward_hero_list.clear();
    for (const Xml& element : heroes) {
        const auto owned = GameData::getHero(element.integer("id"));
        if (!owned) continue;
        // The clone must be taken before updateHero below, because the list is to hold the heroes
        // as they were before the battle. Heroes the player does not own are skipped.
        const auto before = std::make_shared<Hero>();
        before->setDataClone(*owned);
        before->setDataModel();
        reward_hero_list.push_back(before);
        GameData::updateHero(element);
    }
}

void BattleLogic::takeLevelUp(const Xml& levelup) {
    TempData::levelup = levelup.integer("level");
    // Cleared before the early return, so a battle without a level-up does not show the last one's
    // bundle. The two AP figures are left alone in that case and count only when levelup is not 0.
    TempData::levelup_rewarded = nullptr;
    if (!levelup) return;
    TempData::levelup_ap = levelup.integer("diff_ap");
    TempData::levelup_max_ap = levelup.integer("max_ap");
    TempData::levelup_rewarded = Rewarded::from(levelup.child("rewarded"));
}

void BattleLogic::battlePageEnded() {
    SoundControl::stopBgm();
    PageControl::unloadByKey("battle");
    PageControl::load("result");
}

void BattleLogic::resultEnded() {
    showTutorialLayer(true);
    // Taking the answer also empties the holder, so a second call applies nothing twice, though it
    // still starts the music and notifies.
    if (const Xml answer = std::exchange(held_answer_, {})) {
        if (answer.has("player")) GameData::updatePlayer(answer);
        if (answer.has("new_quest_list")) QuestLogic::progressNewQuestUpdate(answer);
        QuestLogic::progressUpdate(answer);
    }
    SoundControl::playBgm("bgm_town");
    // Comes last, so that listeners find the player record and quest progress already applied.
    result_end_updater.update();
}

// A static added to the class belongs in this list too, or its value carries over into the next
// test.
void BattleLogic::reset() {
    renew(log_list, obj_list, name1, name2, power1, power2, max_power1, max_power, aid_hero, reward_hero_list,
          result_end_updater, held_answer_);
}

}  // namespace gorvane
