/*
 * Holds the shared game state and fills it from XML answers. `updatePlayerForStart` rebuilds the
 * player, heroes and equipment from the login answer and sets the owned shop items aside; `init`
 * then applies those to the shop items. `updatePlayer` takes later answers, refreshes the player
 * and the quests, and announces any chocolate gained.
 */
#include "game/data/GameData.h"

#include <algorithm>
#include <utility>

#include "client/InitData.h"
#include "game/common/InterDevice.h"
#include "game/control/PopupControl.h"
#include "game/data/BattlePlayer.h"
#include "game/data/Equip.h"
#include "game/data/Hero.h"
#include "game/data/Value.h"
#include "game/data/base/CashItemBase.h"
#include "game/data/base/DungeonBase.h"
#include "game/data/base/RaidBase.h"
#include "game/data/base/ResearchBase.h"
#include "game/data/base/WarBase.h"
#include "game/data/model/EquipModel.h"
#include "game/data/model/EventModel.h"
#include "game/data/model/HeroLevelModel.h"
#include "game/data/model/HeroModel.h"
#include "game/data/model/PlayerRaid.h"
#include "game/data/model/ResearchNumModel.h"
#include "game/data/model/WarPlayer.h"
#include "game/display/popup/ChocolatePopup.h"
#include "game/display/popup/base/SimplePopup.h"
#include "game/logic/QuestLogic.h"
#include "platform/base/Renew.h"
#include "quernkit/localization/L.h"

namespace gorvane {
namespace {

/// The owned shop items of the login answer, until `init` takes them.
std::vector<Xml> owned_item_rows;

/// The daily login gift is announced apart, after the rest.
void announceChocolates(int gain, bool login_gift_due) {
    // With a gift of 5, a gain of 15 is announced as 10 and then 5. A gain of 5 is not split,
    // since nothing would be left for the first part.
    const int gift = login_gift_due ? Value::getInt("ValueChocolateLogin") : 0;
    if (gift > 0 && gain > gift) {
        PopupControl::open<ChocolatePopup>(gain - gift, gift);
    } else {
        PopupControl::open<ChocolatePopup>(gain);
    }
}

void facebookSessionAnswered(bool open) {
    GameData::fb_open = open;
}

}  // namespace

InitData GameData::prop;
Player GameData::player;
TownEffect GameData::town_effect;
std::vector<CashItemBasePtr> GameData::cash_item_shop_rune;
std::optional<std::vector<std::shared_ptr<GambleModel>>> GameData::gamble_list;
std::string GameData::guildwar_time, GameData::arena_time, GameData::battle_notice;
std::string GameData::trade_item_url, GameData::trade_item_game_key;
std::string GameData::trade_item_reg_chk_url, GameData::trade_item_auth_url;

// `player.update()` comes last, once the heroes, the equipment and the player's own data have all
// been taken from the answer.
void GameData::updatePlayerForStart(const Xml& answer) {
    takeRank(answer);
    player.setData(answer.child("player"));
    owned_item_rows = answer.rows("cash_item_list", "cash_item");
    player.setCubeData(answer.child("player_cube"));

    // Cleared first, so that a second login does not keep heroes of the one before. Sorting waits
    // until all rows are in.
    hero_list.clear();
    hero_map.clear();
    for (const Xml& row : answer.rows("hero_list", "hero")) addHero(row, false);
    sortHeroes();

    // An answer without the list keeps the present shop items, while an empty list clears them.
    if (answer.has("iap_list")) {
        cash_item_shop_rune.clear();
        for (const Xml& row : answer.rows("iap_list", "iap")) {
            cash_item_shop_rune.emplace_back(std::make_shared<CashItemBase>())->setDataForIap(row);
        }
    }

    initEquipList(answer);
    player.setRecom(answer);
    player.update();
}

void GameData::init() {
    player.initBuild();
    player.initResearch();
    // The exchange empties the stored rows, so a second `init` does not set old amounts again.
    // Rows whose id matches no shop item are skipped.
    for (const Xml& row : std::exchange(owned_item_rows, {})) {
        if (const CashItemBasePtr item = getCashItem(row.integer("id"))) item->amount = row.integer("amount");
    }
    applyEarlyBuildRows();
}

// An answer without a player changes nothing, not even the rank.
void GameData::updatePlayer(const Xml& answer) {
    const Xml element = answer.child("player");
    if (!element) return;
    takeRank(answer);

    // Both values have to be read before `setData` overwrites them. Going from 20 to 35 chocolates
    // is a gain of 15; spending gives a negative number and opens no dialog.
    const int chocolate_before = player.chocolate;
    const bool login_gift_due = player.chocolate_state == 1;
    player.setData(element);
    const int chocolate_gain = player.chocolate - chocolate_before;

    player.update();
    QuestLogic::questReachCheckFull();
    if (chocolate_gain > 0) announceChocolates(chocolate_gain, login_gift_due);
}

// Serves as a guard: on false the player has already been told why, so the caller need only stop.
bool GameData::chk_tutorial() {
    if (player.tutorialed != 0) return true;
    PopupControl::open<SimplePopup>(L::g("UI_TEXT.TOWN.MSG_NEED_TUTORIAL"));
    return false;
}

void GameData::chkFacebookOpen() {
    // Registered before the request goes out, so that even an immediate answer finds its receiver.
    InterDevice::back_facebook_is_session_open.registerOnce(&facebookSessionAnswered);
    InterDevice::call_facebook_is_session_open.update();
}

// Most of the state comes from the player element, but the rank stands beside it; an answer
// without one keeps the last known rank.
void GameData::takeRank(const Xml& answer) {
    if (answer.has("rank")) player_rank = answer.integer("rank");
}

void GameData::reset() {
    // A static added to the class has to be reset here too, or its value carries over into the
    // next test.
    renew(prop, player, town_effect, cur_war, raid, player_raid, event, build_map, build_list, research_list,
          research_map, research_num_list, research_num_map, hero_model_map, hero_level_list, hero_level_map,
          equip_model_map, cash_item_list, cash_item_map, cash_item_category, cash_item_shop, dungeon_list,
          event_dungeon_list, dungeon_map, event_dungeon_map, guildwar_reward_list, hero_list, hero_map, equip_list,
          equip_map, cash_item_shop_rune, battle_list, revenge_list, gamble_list, battle_list_updater,
          revenge_list_updater, revenge_page, revenge_max_page, revenge_chk, isNewCashItem, fb_open, notice_chk,
          guildwar_time, arena_time, battle_notice, trade_item_enable, trade_item_url, trade_item_game_key,
          trade_item_reg_chk_url, trade_item_auth_url);
    // These four start from values other than zero, so they are assigned by hand.
    dungeon_max_level = -1;
    event_dungeon_max_level = -1;
    player_rank = 3;
    guild_rank = 3;
    renew(owned_item_rows);
    forgetEarlyBuildRows();
}

}  // namespace gorvane
