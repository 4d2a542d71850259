/*
 * Draws up to seven slots on each of two half-maps, with `type` saying which half is in view.
 * Entering the page, sliding and the list updaters all end in showTargets, which fills the slots
 * of one half. A tap on a slot goes through onItemClick, which either opens the fight popup or
 * starts a settlement. settle remembers the slot and raises btn_lock; complete_territory later
 * stamps that slot and releases the lock after a delay.
 */
#include "game/display/page/bg/BattleListPageMap.h"

#include <algorithm>

#include "game/common/data/ClockText.h"
#include "game/control/EffectControl.h"
#include "game/control/ToastControl.h"
#include "game/data/BattlePlayer.h"
#include "game/data/Rewarded.h"
#include "game/data/base/BuildBase.h"
#include "game/display/Screen.h"
#include "game/display/listitem/BattleMapListItem.h"
#include "game/display/popup/battle/BattleVsPopup.h"
#include "game/display/popup/battle/ProtectConfirmPopup.h"
#include "game/display/popup/item/CashItemPopup.h"
#include "game/display/toast/BuildToast.h"
#include "game/display/toast/RewardToast.h"
#include "game/logic/BattleLogic.h"
#include "game/logic/RankingLogic.h"
#include "game/logic/TownLogic.h"

namespace gorvane {
namespace {

constexpr int max_length = 7;
// Loaded on each entry to the battle half. 20000 seconds is over five and a half hours, so the
// beat outlasts an ordinary visit.
constexpr int HEARTBEAT_SECONDS = 20000;

// The level must match next_req exactly, so buildings opened by an earlier level are not announced
// again.
void announceUpgradesOpenedAt(int level) {
    for (const BuildBasePtr& building : GameData::build_list) {
        if (building->next_req != level) continue;
        ToastControl::addToast(makeToast<BuildToast>(BuildToast::NEW_UPGRADE, *building));
    }
}

// Null rewards leave the toast list empty, but it is still handed over, because the upgrade
// announcement travels with it as a callback.
void announceLevelRewards(int level, const RewardedPtr& rewards) {
    std::vector<ToastPtr> toasts;
    if (rewards) toasts = RewardToast::listOf(RewardToast::PLAIN, rewards->reward_list);
    ToastControl::addToastList(toasts, [level] { announceUpgradesOpenedAt(level); });
}

}  // namespace

const ClipClass<BattleListPageMap> BATTLE_LIST_PAGE_MAP("BattleListPageMap");

BattleListPageMap::BattleListPageMap() : Page("BattleListPageMap") {
    for (int slot = 1; slot <= max_length; ++slot) {
        for (const View view : {View::battle, View::revenge}) {
            BattleMapListItem& target = item(view, slot);
            // Captures the slot's item, not its data, so one handler serves whatever target the
            // slot shows later.
            target.tapped.register_({this, [this, &target] { onItemClick(target); }});
            remain.register_({&target, &BattleMapListItem::beat});
        }
    }
    onTap("btn_move_revenge", [this] { slideTo(View::revenge); });
    onTap("btn_move_battle", [this] { slideTo(View::battle); });
    onTap("btn_move_page", [] {
        // Wraps round: page 2 of 3 leads to 3, and page 3 of 3 leads back to 1.
        BattleLogic::loadRevengeList(GameData::revenge_page < GameData::revenge_max_page ? GameData::revenge_page + 1
                                                                                         : 1);
    });
    onTap("btn_refresh", &BattleListPageMap::onRefresh);
    onTap("btn_gotoBack", &BattleListPageMap::onBackButton);
    onTap("btn_rank", &RankingLogic::requestRankingPopup);

    listenOnStage(GameData::battle_list_updater, &BattleListPageMap::battleListUpdate);
    listenOnStage(GameData::revenge_list_updater, &BattleListPageMap::revengeListUpdate);
    listen(GameData::player.listup_remain, &BattleListPageMap::remainUpdate);
    listen(GameData::player, &BattleListPageMap::remainUpdate);
    remainUpdate();
}

void BattleListPageMap::pageIn() {
    // Drops a lock still held from an earlier visit, which would otherwise leave refresh and every
    // slot dead.
    btn_lock = false;
    if (type == View::battle) {
        GameData::battle_list ? battleListUpdate() : BattleLogic::loadBattleList();
        remain.setCount(HEARTBEAT_SECONDS);
    } else {
        // The redraw below does not wait for the load. Until a list arrives it shows an empty half
        // with mc_blank; revengeListUpdate then runs again through the updater.
        if (!GameData::revenge_list) BattleLogic::loadRevengeList(1);
        revengeListUpdate();
    }
    if (GameData::player.getOnBattleRemain() > 0) PopupControl::open<ProtectConfirmPopup>();
}

void BattleListPageMap::onBackButton() {
    PageControl::load("battle_main");
}

BattleMapListItem& BattleListPageMap::item(View view, int slot) {
    return child<BattleMapListItem>(cat(view == View::battle ? "targets" : "attackers", "/item", slot));
}

// Slots count from 1 and the vector from 0: three targets fill slots 1 to 3 from targets[0] to
// targets[2], and slots 4 to 7 are hidden. Targets past the seventh are not shown.
void BattleListPageMap::showTargets(View view, const std::vector<BattlePlayerPtr>& targets, bool animate) {
    for (int slot = 1; slot <= max_length; ++slot) {
        BattleMapListItem& target = item(view, slot);
        target.visible = slot <= std::ssize(targets);
        if (target.visible) target.setDataBattle(targets[slot - 1], animate, slot);
    }
    show("mc_blank", view == View::revenge && targets.empty());
    show("btn_move_revenge", view == View::battle);
    show("btn_move_battle", view == View::revenge);
}

void BattleListPageMap::battleListUpdate() {
    // The updater may fire while the other half is in view. Such a call is dropped, as slideTo
    // draws the list on arrival.
    if (type != View::battle || !GameData::battle_list) return;
    showTargets(View::battle, *GameData::battle_list, true);
    show("mc_refresh");
}

void BattleListPageMap::revengeListUpdate() {
    if (type != View::revenge) return;
    setText("text_page", "( ", GameData::revenge_page, "/", GameData::revenge_max_page, " )");
    showTargets(View::revenge, GameData::revenge_list.value_or(std::vector<BattlePlayerPtr>()),
                TempData::revenge_refresh);
}

void BattleListPageMap::remainUpdate() {
    const int count = GameData::player.listup_remain.count;
    setText("mc_refresh/text_ap", "Gold ", GameData::town_effect.battle_refresh_cost);
    if (GameData::player.tutorialed == 0) return setText("mc_refresh/text_remain", "00:30:00");
    if (count > 0) setText("mc_refresh/text_remain", "00:", shortWaitText(count));
}

// `type` changes before the tween starts, so updates during the slide already count for the new
// half. The completion callback reads `type` rather than `view`, and so draws the half chosen
// last. Arriving at the revenge half asks for page 1 again and meanwhile shows the list already
// held.
void BattleListPageMap::slideTo(View view) {
    if (std::exchange(type, view) == view) return;
    hide("mc_blank");
    Tween::to(child("layer"), 24).x(view == View::revenge ? -720 : 0).ease(Ease::strongOut).onComplete(owned([this] {
        if (type == View::battle) return battleListUpdate();
        BattleLogic::loadRevengeList(1);
        revengeListUpdate();
    }));
}

void BattleListPageMap::onRefresh() const {
    if (btn_lock || !GameData::chk_tutorial()) return;
    if (GameData::player.gold < GameData::town_effect.battle_refresh_cost) {
        return tell("UI_TEXT.PAGE_BATTLE_LIST.NEED_MORE_GOLD");
    }
    BattleLogic::refreshListWithAp();
}

// The order of the checks matters: the lock and an appearing slot swallow the tap, gigantes goes
// to settle before any shield or fight is considered, and a shielded target gets a message instead
// of the popup.
void BattleListPageMap::onItemClick(BattleMapListItem& target) {
    using enum BattleMapListItem::Kind;
    if (btn_lock || target.type == appearing) return;
    if (target.type == gigantes) return settle(target);

    SoundControl::play("select_enemy");
    if (target.type == shielded) {
        // Clamped because the countdown may have run below zero while the slot is still marked
        // shielded.
        return tell("UI_TEXT.PAGE_BATTLE_LIST.PROTECTED_TARGET",
                    clockText(std::max(0, target.model->getOnBattleRemain())));
    }
    BattleVsPopup::open(target.model,
                        target.model->is_npc ? BattleVsPopup::Opponent::npc : BattleVsPopup::Opponent::player);
}

// The AP check comes before any mark is set, so the refill popup leaves nothing to undo. After
// that, both marks go up before the request, which keeps a second tap from sending another. The
// callback takes both back, making the slot tappable again.
void BattleListPageMap::settle(BattleMapListItem& target) {
    if (target.complete) return;
    if (GameData::player.ap < Value::getV("AP_SETTLE")) {
        PopupControl::open<CashItemPopup>(CashItemPopup::AP_REFILLS);
        return;
    }
    settling_ = &target;
    target.complete = btn_lock = true;
    TownLogic::settle(owned([this, &target] { target.complete = btn_lock = false; }));
}

// Without a new level the lock is released after 4 frames. With one it holds for 70, so the effect
// started at frame 10 has time to play before the toasts come up.
void BattleListPageMap::complete_territory() {
    if (settling_ != nullptr) settling_->complete_start();
    const int level = TempData::levelup;
    if (level <= 0) {
        after(4, [this] { btn_lock = false; });
        return;
    }
    after(10, [level] { EffectControl::playClipLevelUp("LevelUpEffect", {360, 440}, level); });
    // Level and rewards are copied now, since TempData may hold something else when this runs.
    after(70, [this, level, rewards = TempData::levelup_rewarded] {
        btn_lock = false;
        announceLevelRewards(level, rewards);
    });
}

}  // namespace gorvane
