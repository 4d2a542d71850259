/*
 * Shows one army in battle and changes its numbers as the fight goes on. setData binds obj and
 * draws everything; the damage, heal and bonus methods then write to that same obj and redraw what
 * they touched, so they need an army in the slot. Lunges and growth act on mover_, the shake and
 * colour filters on hero1 inside it, so they can overlap.
 */
#include "game/display/object/BattlePort.h"

#include <algorithm>
#include <cmath>

#include "game/common/tween/PortTween.h"
#include "game/common/tween/ShakeEffect.h"
#include "game/control/EffectControl.h"
#include "game/data/Hero.h"
#include "game/data/base/ResearchBase.h"
#include "game/data/battle/BattleObject.h"
#include "game/display/Screen.h"
#include "game/display/effect/NumberEffect.h"
#include "game/display/effect/StateTextEffect.h"
#include "game/display/object/HeroPort.h"

namespace gorvane {
namespace {

constexpr double LUNGE = 60;
constexpr int GAUGE_FRAMES = 12;

// Ties the name used in state strings to the child clip that marks the ailment and to the words
// for its success and failure.
struct Ailment {
    std::string_view name;
    const char* mark;
    BattlePort::StateText took_hold, failed;
};

constexpr Ailment AILMENTS[] = {{"poison", "state_poison", BattlePort::TEXT_POISON, BattlePort::TEXT_POISON_FAIL},
                                {"silent", "state_slient", BattlePort::TEXT_SILENT, BattlePort::TEXT_SILENT_FAIL},
                                {"stun", "state_stun", BattlePort::TEXT_STUN, BattlePort::TEXT_STUN_FAIL}};

/// From ten-thousandths to " +18.0%".
std::string bonusText(int bonus) {
    // Rounds to tenths of a percent, halves going up: 1235 gives 124, written " +12.4%". The sign
    // is written apart because -50 gives -5 tenths, and -5 / 10 is 0, which would lose the minus.
    const int tenths = toInt(std::floor(bonus / 10.0 + 0.5));
    return cat(tenths < 0 ? " -" : " +", std::abs(tenths) / 10, ".", std::abs(tenths) % 10, "%");
}

}  // namespace

const ClipClass<BattlePort> BATTLE_PORT("BattlePort");

BattlePort::BattlePort() : Clip("BattlePort"), hero1(child<HeroPort>("hero1")) {}

void BattlePort::setData(std::shared_ptr<BattleObject> army) {
    obj = std::move(army);
    visible = obj != nullptr;
    if (!obj) return;

    gotoAndStop(obj->side);
    setFrame("badges", obj->side);
    showHero();
    setText("text_amount", Numeric::commaInt(obj->amount));
    // A tween begun for the previous army would go on driving the bar away from the new ratio.
    Tween::stop(gauge("mask_bar"));
    setGauge("mask_bar", obj->amount, obj->max_amount);
    showBonuses();
    for (const Ailment& ailment : AILMENTS) hide(ailment.mark);
}

void BattlePort::showHero() {
    const HeroPtr& hero = obj->hero1;
    const auto troop = hero ? GameData::getResearch(hero->unit) : nullptr;
    show("mc_army_type", troop != nullptr);
    if (troop) setFrame("mc_army_type", troop->army_type);

    Tween::stop(mover_);
    // An interrupted lunge may have left an offset, so the portrait is put back at rest.
    mover_.x = 0;
    mover_.visible = hero != nullptr;
    if (!hero) return;
    // The exchange sets the flag and gives its old value, so the portrait goes through
    // transVertical once, however many armies follow in this slot.
    if (obj->side == 1 && !std::exchange(mirrored_, true)) hero1.transVertical();
    hero1.setHero(*hero, HeroPort::UNCHANGED);
    hero1.hideBg();
}

// Troops stop at zero: with 30 left, a value of 50 takes and returns 30, while the number on
// screen still reads 50.
int BattlePort::damage(int value) {
    const int lost = std::min(obj->amount, value);
    changeTroops(-lost, value, "normal");
    return lost;
}

// Capped by the room left: at 90 of 100 a value of 25 adds and returns 10 but shows 25.
int BattlePort::healIn(int value) {
    const int gained = std::min(obj->max_amount - obj->amount, value);
    changeTroops(gained, value, "heal");
    return gained;
}

// Takes the signed change to apply and, separately, the value to display. The amount is changed
// first, since the bar's target and the text are read from it.
void BattlePort::changeTroops(int change, int shown, std::string_view kind) {
    obj->amount += change;
    const auto number = std::make_shared<NumberEffect>(toText(shown), kind);
    EffectControl::playClipWithPoint(number, number->keptInSight(localToStage()));
    Gauge& bar = gauge("mask_bar");
    Tween::to(bar, GAUGE_FRAMES).field(bar.ratio, ratioOf(obj->amount, obj->max_amount));
    setText("text_amount", Numeric::commaInt(obj->amount));
}

void BattlePort::modifyAtk(int delta) {
    obj->b_atk += delta;
    showBonuses();
}

void BattlePort::modifyDef(int delta) {
    obj->b_def += delta;
    showBonuses();
}

void BattlePort::showBonuses() {
    setText("text_atk", bonusText(obj->b_atk));
    setText("text_def", bonusText(obj->b_def));
}

// "poison_in" shows the mark and its word, "poison_fail" only the word, and "poison_out" hides the
// mark without a word. A state that matches no row does nothing.
void BattlePort::stateChange(std::string_view state) {
    for (const Ailment& ailment : AILMENTS) {
        if (state == cat(ailment.name, "_in")) {
            show(ailment.mark);
            showStateText(ailment.took_hold);
        }
        if (state == cat(ailment.name, "_fail")) showStateText(ailment.failed);
        if (state == cat(ailment.name, "_out")) hide(ailment.mark);
    }
}

void BattlePort::showStateText(int kind) const {
    const ClipPtr word =
        L::l == "en" ? std::make_shared<StateEnTextEffect>(kind) : std::make_shared<StateTextEffect>(kind);
    EffectControl::playClipWithPoint(word, localToStage(), false, 2);
}

// With self set nothing is played. Otherwise the portrait shakes and stays white for 3 frames, and
// the mover returns once the given frames have passed.
void BattlePort::hit(int frames, bool self) {
    if (self) return;
    Tween::to(hero1, 10).with(ShakeEffect::of(hero1.x, 30));
    hero1.setWhite();
    after(3, [this] { hero1.resetFilter(); });
    after(frames, [this] { motionBack(10); });
}

void BattlePort::motionAttack(int frames) {
    // Side 1 moves to x 60, the other side to -60; motionBack brings either back to 0.
    Tween::to(mover_, frames).x(obj->side == 1 ? LUNGE : -LUNGE).ease(PortTween::forward(frames));
}

void BattlePort::motionBack(int frames) {
    Tween::to(mover_, frames).x(0).ease(Ease::quartIn);
}

void BattlePort::activeHero(int frames) {
    mover_.setScale(1.2);
    mover_.bringToFront();
    after(frames, [this] {
        mover_.setScale(1);
        // Bringing the mover to the front put it above the badges, so they are raised again once
        // it has shrunk.
        child("badges").bringToFront();
    });
}

void BattlePort::dead() {
    // One frame later than hit resets the filter, so the grey is not wiped when both start
    // together.
    after(4, [this] { hero1.setGrayscale(); });
}

}  // namespace gorvane
