/*
 * Runs a map target through its appearance and its countdowns. setDataBattle resets the marker,
 * works out both remaining times and starts the animation; ani_end then settles the type and shows
 * the marks that go with it. After that, beat takes one second at a time off the shield and the
 * revenge. A spent shield opens the target, while a spent revenge hides the marker and loads the
 * revenge list again.
 */
#include "game/display/listitem/BattleMapListItem.h"

#include "game/common/data/ClockText.h"
#include "game/data/BattlePlayer.h"
#include "game/display/Screen.h"
#include "game/logic/BattleLogic.h"

namespace gorvane {
namespace {

constexpr int PLAIN = 3;
constexpr int GIGANTES_IMAGE = 11;

bool isGigantes(const BattlePlayer& target) {
    // The id counts only together with is_npc; a player with the same id is an ordinary target.
    return target.is_npc && target.id == 38;
}

}  // namespace

const ClipClass<BattleMapListItem> BATTLE_MAP_LIST_ITEM("BattleMapListItem");

void BattleMapListItem::setDataBattle(const BattlePlayerPtr& target, bool animate, int slot) {
    // Holds until ani_end, so a reused marker does not keep the type of its last target.
    type = Kind::appearing;
    // Every other type becomes PLAIN, which is what later code tests to see whether a revenge
    // countdown applies.
    atk_type = target->type == BattlePlayer::COUNTER || target->type == BattlePlayer::REVENGE ? target->type : PLAIN;
    if (animate) complete = false;
    for (const char* mark : {"mc_protect", "mc_revenge", "mc_gigantes", "mc_gorvane", "mc_use_ap", "mc_complete"}) {
        hide(mark);
    }

    const bool can_be_shielded = atk_type != BattlePlayer::COUNTER && !isGigantes(*target) && !target->isRaidTarget();
    // A zero here means no shield at all: ani_end will not choose shielded, and beat leaves the
    // countdown alone.
    remain_protect = can_be_shielded ? target->getOnBattleRemain() : 0;
    remain_revenge = atk_type != PLAIN ? target->getOnRevengeRemain() : 0;
    setText("text_protect_remain", clockText(remain_protect));
    setText("mc_revenge/text_remain", clockText(remain_revenge));

    ani_start(target, isGigantes(*target) ? GIGANTES_IMAGE : target->image, animate, slot);
}

void BattleMapListItem::ani_end() {
    // The first match wins, so the two special kinds come before the shield and are never shown as
    // shielded or open.
    type = isGigantes(*model)      ? Kind::gigantes
           : model->isRaidTarget() ? Kind::raid
           : remain_protect > 0    ? Kind::shielded
                                   : Kind::open;
    const bool costs_ap = type == Kind::gigantes || type == Kind::raid;
    show("mc_gigantes", type == Kind::gigantes);
    show("mc_gorvane", type == Kind::raid);
    show("mc_use_ap", costs_ap);
    setText("text_use_ap", "- ", Value::getV(type == Kind::raid ? "AP_RAID" : "AP_SETTLE"));

    show("mc_name_box", !costs_ap);
    show("mc_protect", type == Kind::shielded);
    show("mc_revenge", remain_revenge > 0);
    setFrame("mc_revenge", atk_type);
}

void BattleMapListItem::complete_start() {
    DisplayObject& mark = child("mc_complete");
    complete = mark.visible = true;
    // Starts at about 1.64 times its normal size, from which the tween shrinks it to 1.
    mark.setScale(213.0 / 130);
    Tween::to(mark, 4).scale(1).ease(Ease::backOut).delay(2);
}

void BattleMapListItem::beat() {
    // These tests keep a finished countdown from going below 0 and from acting on its end a second
    // time.
    if (remain_protect > 0) protectRemain();
    if (remain_revenge > 0) revengeRemain();
}

void BattleMapListItem::protectRemain() {
    // Counts down before showing: from 2 it shows 1 and returns, and on the next beat it reaches 0
    // and goes on to remove the mark.
    setText("text_protect_remain", clockText(--remain_protect));
    if (remain_protect > 0) return;
    hide("mc_protect");
    // A marker that is still appearing keeps its type; ani_end will find the countdown at 0 and
    // choose open itself.
    if (type == Kind::shielded) type = Kind::open;
}

void BattleMapListItem::revengeRemain() {
    setText("mc_revenge/text_remain", clockText(--remain_revenge));
    if (remain_revenge > 0) return;
    // The whole marker goes, not just its revenge mark, because the target was there only for the
    // revenge or counter-attack.
    visible = false;
    BattleLogic::loadRevengeList(GameData::revenge_page);
}

}  // namespace gorvane
