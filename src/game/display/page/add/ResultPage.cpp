/*
 * Shows the outcome of a battle as a chain of views and then leads back to the page that belongs
 * to the fight. pageIn fills the view named by TempData::result_state and hands it to stateIn,
 * which swaps views and starts what the new one plays. The button of each view calls leaveView,
 * which ends the page or goes on through goOn to the heroes' gains and the revival. pageOut picks
 * the next page from result_state, since state may name a later view by then. TempData must hold
 * the battle's figures before the page opens.
 */
#include "game/display/page/add/ResultPage.h"

#include <algorithm>

#include "game/common/manager/RewardHeroControl.h"
#include "game/control/EffectControl.h"
#include "game/data/LevelShare.h"
#include "game/data/Rewarded.h"
#include "game/data/base/RaidBase.h"
#include "game/data/base/WarBase.h"
#include "game/data/model/PlayerRaid.h"
#include "game/display/Screen.h"
#include "game/display/object/BattleHeroExp.h"
#include "game/display/object/EquipIcon.h"
#include "game/display/object/HeroPort.h"
#include "game/display/object/ReviveUnit.h"
#include "game/display/popup/guild/GuildWarRevivePopup.h"
#include "game/logic/BattleLogic.h"
#include "game/logic/WarLogic.h"

namespace gorvane {
namespace {

constexpr const char* VIEWS[] = {"victory",
                                 "defeat",
                                 "tartaros_victory",
                                 "tartaros_defeat",
                                 "arena_victory",
                                 "arena_defeat",
                                 "guildwar_victory",
                                 "guildwar_defeat",
                                 "raid_victory",
                                 "raid_defeat",
                                 "hero_exp",
                                 "levelup",
                                 "chest",
                                 "resurrection",
                                 "tartaros_victory_rank"};
constexpr int ROWS = 4;
constexpr int CHESTS = 3;
constexpr int GAUGE_FRAMES = 24;

enum ResourceFrame { GOLD = 1, MANA, EVENT_COIN };

/// "tartaros", "arena", "guildwar" or "raid"; for a fight on the map, its outcome.
std::string kindOf(const std::string& view_name) {
    return split(view_name, '_').front();
}

std::string randomTip() {
    constexpr const char* TIPS[] = {"UI_TEXT.PAGE_BATTLE_RESULT.TIP_01", "UI_TEXT.PAGE_BATTLE_RESULT.TIP_01",
                                    "UI_TEXT.PAGE_BATTLE_RESULT.TIP_02", "UI_TEXT.PAGE_BATTLE_RESULT.TIP_03"};
    return L::g(TIPS[Numeric::random(0, 3)]);
}

std::string gain(int amount) {
    return "+" + Numeric::commaInt(amount);
}

// A hero's picture takes the place of the slot, which is hidden; an equipment's picture lies over
// the slot, whose own icon is off. Other kinds use the slot's icon frame, or the item frame for a
// shop item.
void showReward(Clip& slot, const RewardEntry& entry, const std::string& pool_key) {
    const bool item = entry.kind == RewardEntry::SHOP_ITEM;
    slot.visible = entry.kind != RewardEntry::HERO;
    slot.setFrame("icon", entry.kind);
    slot.show("icon", !item && entry.kind != RewardEntry::EQUIP);
    slot.show("item", item);
    if (item) slot.setFrame("item", entry.level);
    slot.setText("text_amount",
                 entry.kind == RewardEntry::EQUIP || entry.kind == RewardEntry::EMPTY ? "" : gain(entry.value));

    // Adds the picture beside the slot, not inside it, so a hero still shows while the slot is
    // hidden.
    const auto lay_over = [&slot](const DisplayPtr& picture) {
        slot.parent()->addChild(picture);
        picture->moveTo(slot.x, slot.y);
        picture->visible = true;
    };
    if (entry.kind == RewardEntry::HERO) {
        HeroPort& port = RewardHeroControl::getHeroIcon(pool_key);
        port.setData(entry.value, 0, HeroPort::SMALL, entry.grade);
        lay_over(port.shared_from_this());
    } else if (entry.kind == RewardEntry::EQUIP) {
        constexpr int HALF_ICON = 58;
        EquipIcon& icon = RewardHeroControl::getEquipIcon(pool_key);
        icon.setData(entry.value, -HALF_ICON, -HALF_ICON, 0.4, entry.equip_type, entry.god_type, entry.grade);
        lay_over(icon.shared_from_this());
    }
}

void returnToWar() {
    PageControl::load("guildwar_map");
    TempData::guildwar_in_state = false;
    // exchange clears the flag as it reads it, so the end of the war is handled once.
    if (std::exchange(TempData::guildwar_end_pop, false)) {
        WarLogic::warInfo();
        GameData::cur_war.onMove();
    }
    if (std::exchange(TempData::guildwar_revive, false)) PopupControl::open<GuildWarRevivePopup>();
}

void returnToRaid() {
    TempData::raid_battle_in_state = false;
    PageControl::load("raid");
    if (std::exchange(TempData::raid_end_state, false)) GameData::raid.onEnd();
}

}  // namespace

const ClipClass<ResultPage> RESULT_PAGE("ResultPage");

ResultPage::ResultPage() : Page("ResultPage") {
    for (const char* view : VIEWS) onTap(cat(view, "/btn"), &ResultPage::leaveView);
    for (int n = 1; n <= CHESTS; ++n) onTap(cat("chest", n), [this, n] { openChest(n); });
}

void ResultPage::pageIn() {
    const std::string& result = TempData::result_state;
    for (const char* view : VIEWS) hide(view);
    show("bg", kindOf(result) == "tartaros");
    show("bg4", kindOf(result) == "raid");
    RewardHeroControl::visibleEquip();
    RewardHeroControl::visibleHero();
    // Does not depend on the result, so the level-up view is filled if stateIn is asked for it
    // later.
    if (TempData::levelup > 0) fillLevelUp(clip("levelup"));
    if (std::ranges::find(VIEWS, result) == std::end(VIEWS)) return;

    Clip& view = clip(result);
    if (result == "victory" || result == "defeat") fillRivalView(view);
    if (result == "tartaros_victory") fillLabyrinthVictory(view);
    if (result == "tartaros_defeat") fillLabyrinthDefeat(view);
    if (kindOf(result) == "raid") fillRaidView(view);
    stateIn(result);
}

void ResultPage::pageOut() {
    const std::string kind = kindOf(TempData::result_state);
    TempData::in_arena = TempData::in_tartaros = TempData::in_guild_war = false;
    // ArenaPage reads this flag to show the reward so far and the next one before the run goes on.
    TempData::arena_reward_view = kind == "arena";
    if (kind == "guildwar") return returnToWar();
    if (kind == "raid") return returnToRaid();
    PageControl::load(kind == "tartaros" ? "taros" : kind == "arena" ? "arena" : "battle_map");
}

// Hides the last view, if there was one, and lets the new one shrink from five times its size
// within 6 frames. The sound goes by the end of the name, so "tartaros_victory_rank" plays
// neither.
void ResultPage::stateIn(const std::string& view_name) {
    if (state != "none") hide(state);
    state = view_name;
    Clip& view = clip(state);
    view.visible = true;
    view.setScale(5);
    Tween::to(view, 6).scale(1);

    if (state.ends_with("victory")) SoundControl::play("result_victory");
    if (state.ends_with("defeat")) SoundControl::play("result_defeat");
    if (state == "hero_exp") startHeroExp(view);
    if (state == "levelup") startLevelUp(view);
    if (state == "chest") startChest(view);
    if (state == "resurrection") startResurrection(view);
}

void ResultPage::fillRivalView(Clip& view) {
    const Player& player = GameData::player;
    view.setText("text_rank", GameData::player_rank);
    view.setText("text_level", player.level);
    view.setText("text_name", player.name);
    view.setText("text_guild", player.guild_name.empty() ? "" : "[" + player.guild_name + "]");
    if (TempData::result_state == "defeat") {
        view.setText("text_point", TempData::battle_territory);
        view.setText("text_desc", randomTip());
        return;
    }

    view.setText("text_point", "+", TempData::battle_territory);
    if (TempData::battle_rewarded) return view_reward("victory", 3, view, TempData::battle_rewarded, Leftover::hidden);
    // Without a bundle the slots show three basic kinds, which need no pool key, as only heroes
    // and equipment take a pooled picture.
    for (int n = 1; const int kind : {RewardEntry::GOLD, RewardEntry::MANA, RewardEntry::MEDAL}) {
        showReward(view.clip(cat("reward", n++)), {kind}, "");
    }
}

void ResultPage::fillLabyrinthVictory(Clip& view) {
    // Two slots serve three gains: coins come first, then gold, and mana shows only if a slot is
    // left. 5 coins, 300 gold and 80 mana read +5 and +300; with no gold, +5 and +80; with no
    // coins, +300 and +80.
    const bool coins = TempData::taros_new_point > 0;
    const bool gold_second = coins && TempData::taros_gold > 0;
    view.setFrame("mc_res1", coins ? EVENT_COIN : GOLD);
    view.setText("text_gold", gain(coins ? TempData::taros_new_point : TempData::taros_gold));
    view.setFrame("mc_res2", gold_second ? GOLD : MANA);
    view.setText("text_mana", gain(gold_second ? TempData::taros_gold : TempData::taros_mana));

    view.setText("text_level", GameData::player.level);
    view.setText("text_exp", Numeric::commaInt(TempData::player_cur_exp), "(", gain(TempData::taros_new_exp), ") / ",
                 Numeric::commaInt(TempData::player_max_exp));
    view.hide("reward1");
    if (TempData::battle_rewarded) view_reward("taros_victory", 1, view, TempData::battle_rewarded, Leftover::emptied);
    // Has to follow view_reward, which writes an amount into the slot.
    view.setText("reward1/text_amount", "");
    runExpGauge(view.gauge("mc_gauge"));
}

// Takes player.exp as the start of the gain and player_cur_exp as its end. Without a new level one
// tween covers it; with one, the bar first fills to 1, then starts again at 0 and runs to the
// share reached in the new level.
void ResultPage::runExpGauge(Gauge& bar) {
    const Player& player = GameData::player;
    const int level = TempData::levelup;
    bar.ratio = levelShare(player, player.exp);
    Tween& fill =
        Tween::to(bar, GAUGE_FRAMES).field(bar.ratio, level > 0 ? 1 : levelShare(player, TempData::player_cur_exp));
    if (level <= 0) return;

    // With next_exp 1000, next_exp2 1500 and 1100 reached, 100 / 500 = 0.2 of the new level is
    // filled.
    const double into_new_level =
        ratioOf(TempData::player_cur_exp - player.next_exp, player.next_exp2 - player.next_exp);
    fill.onComplete(owned([this, &bar, into_new_level, level] {
        bar.ratio = 0;
        Tween::to(bar, GAUGE_FRAMES).field(bar.ratio, into_new_level).ease(Ease::quintOut);
        after(5, [level] { EffectControl::playClipLevelUp("LevelUpEffect", {360, 440}, level); });
    }));
}

void ResultPage::fillLabyrinthDefeat(Clip& view) {
    const Player& player = GameData::player;
    view.setText("text_level", player.level);
    view.setText("text_exp", Numeric::commaInt(player.exp));
    view.setText("text_exp_max", Numeric::commaInt(player.next_exp));
    view.gauge("mc_gauge").ratio = levelShare(player, player.exp);
    view.setText("text_desc", randomTip());
}

void ResultPage::fillRaidView(Clip& view) {
    view.setText("text_damage", Numeric::commaInt(TempData::raid_damage));
    view.setText("text_total_damage", Numeric::commaInt(TempData::raid_total_damage));
    view.setText("text_coin", gain(TempData::raid_coin));
    view.setText("text_cur_coin", Numeric::commaInt(GameData::player_raid.coin));
}

void ResultPage::fillLevelUp(Clip& view) {
    view.setText("text_level", TempData::levelup);
    view.setText("text_build_level", "Lv.", TempData::levelup);
    view.setText("text_ap", "+", TempData::levelup_ap);
    view.setText("text_ap2", "(", TempData::levelup_max_ap, "/", TempData::levelup_max_ap, ")");
    view.setText("text_levelup", TempData::levelup, "레벨을 달성 했습니다 !!");
    view_reward("levelup", 3, view, TempData::levelup_rewarded, Leftover::emptied);
}

// With a count of 3 and a bundle of two rewards, the third slot gets a blank entry and then stays
// or goes as leftover says. A null bundle treats every slot that way, and rewards beyond the count
// are not shown.
void ResultPage::view_reward(const std::string& prefix, int count, Clip& view, const RewardedPtr& bundle,
                             Leftover leftover) {
    for (int n = 1; n <= count; ++n) {
        const bool given = bundle && n <= std::ssize(bundle->reward_list);
        Clip& slot = view.clip(cat("reward", n));
        // Prefix and number make the pool key, such as "levelup_2", so each slot of a view asks
        // for a picture under its own key.
        showReward(slot, given ? bundle->reward_list[n - 1] : RewardEntry{}, cat(prefix, "_", n));
        // Set after showReward, which decides the slot's visibility itself.
        if (!given) slot.visible = leftover == Leftover::emptied;
    }
}

void ResultPage::startHeroExp(Clip& view) {
    const auto& heroes = BattleLogic::reward_hero_list;
    for (int n = 1; n <= ROWS; ++n) {
        auto& row = view.child<BattleHeroExp>(cat("mc_hero", n));
        // Rows beyond the list are hidden, and the same test keeps heroes[n - 1] within it.
        row.visible = TempData::view_hero_exp && n <= std::ssize(heroes);
        if (row.visible) row.setData(heroes[n - 1]);
    }
}

void ResultPage::startLevelUp(Clip& view) {
    SoundControl::play("result_levelup");
    for (int n = 1; n <= 10; ++n) view.clip(cat("star", n)).gotoAndPlay(Numeric::random(1, 12));
}

// Plays the opening clip first. The chests appear and take touches when it has run its length, and
// the button stays hidden until openChest shows it.
void ResultPage::startChest(Clip& view) {
    for (int n = 1; n <= CHESTS; ++n) {
        view.hide(cat("chest", n));
        view.hide(cat("open_chest", n));
    }
    view.hide("btn");
    view.show("clip");
    view.clip("clip").gotoAndPlay(1);
    after(view.clip("clip").totalFrames(), [&view] {
        view.hide("clip");
        for (int n = 1; n <= CHESTS; ++n) {
            view.show(cat("chest", n));
            view.child(cat("chest", n)).touchable = true;
        }
    });
}

// All chests stop taking touches at once, so a single one can be opened. The button that leaves
// the view appears with it.
void ResultPage::openChest(int number) {
    for (int n = 1; n <= CHESTS; ++n) child(cat("chest", n)).touchable = false;
    show(cat("open_chest", number));
    show("chest/btn");
}

void ResultPage::startResurrection(Clip& view) {
    view.setText("text_revive", "신전의 영향으로  ", toFixed(GameData::town_effect.revive_ratio * 100, 1),
                 "%의 병력이\n", "부활하였습니다.");
    view.clip("mc_title_ani").gotoAndPlay(1);
    for (int n = 1; n <= ROWS; ++n) {
        auto& row = view.child<ReviveUnit>(cat("mc_unit", n));
        // battle_revive is keyed by row number from 1 and may have gaps: a row without an entry is
        // hidden and at() is not reached.
        row.visible = TempData::battle_revive.contains(n);
        if (row.visible) row.setData(TempData::battle_revive.at(n));
    }
}

// Arena and guild war views just unload this page, while raid, map and revival views also end the
// battle through close. "tartaros_victory" and "tartaros_defeat" cancel the revival but can still
// lead to the heroes' gains; the views left over can lead to both.
void ResultPage::leaveView() {
    const std::string kind = kindOf(state);
    if (kind == "arena" || kind == "guildwar") return PageControl::unload(*this);
    if (state == "levelup" && std::exchange(TempData::settle_levelup, false)) return PageControl::unload(*this);
    if (kind == "raid") return close();

    if (state == "victory" || state == "defeat") TempData::battle_list_selected_id = 0;
    if (state == "victory" || state == "defeat" || state == "resurrection") {
        TempData::battle_revive_view = false;
        TempData::battle_revive.clear();
        return close();
    }
    if (state == "tartaros_victory" || state == "tartaros_defeat") TempData::battle_revive_view = false;
    // Leaving hero_exp never asks for it again, so the chain cannot loop.
    goOn(state != "hero_exp" && TempData::view_hero_exp);
}

void ResultPage::goOn(bool hero_exp_due) {
    if (hero_exp_due) return stateIn("hero_exp");
    if (TempData::battle_revive_view) return stateIn("resurrection");
    close();
}

// The battle page goes first, then this one, and BattleLogic is told after both unload calls.
void ResultPage::close() {
    PageControl::unloadByKey("battle");
    PageControl::unload(*this);
    BattleLogic::resultEnded();
}

}  // namespace gorvane
