/*
 * Animates a hero's experience from its state before the battle to the one in GameData. setData
 * draws the old state and, if the experience differs, starts the gain badge, the running number
 * and fillBar together. fillBar handles one level per call and schedules the next through
 * next_level_; its step_level_ also tells showCount how far the hero has come.
 */
#include "game/display/object/BattleHeroExp.h"

#include "game/data/Hero.h"
#include "game/data/LevelShare.h"
#include "game/display/Screen.h"
#include "game/display/object/HeroPort.h"

namespace gorvane {
namespace {

constexpr int NO_NEXT_LEVEL = -1;

double barRatio(const Hero& hero, int exp) {
    return hero.next_exp == NO_NEXT_LEVEL ? 1 : levelShare(hero, exp);
}

std::string expText(bool maxed, double exp, double next) {
    return maxed ? L::g("UI_TEXT.POPUP_HERO.TEXT_MAX_LEVEL")
                 : cat(Numeric::commaInt(exp), "/", Numeric::commaInt(next));
}

}  // namespace

const ClipClass<BattleHeroExp> BATTLE_HERO_EXP("BattleHeroExp");

void BattleHeroExp::setData(const HeroPtr& before) {
    before_ = before;
    after_ = GameData::getHero(before->id);
    // Without a current record the old one serves as both, so the experience is equal and nothing
    // is animated.
    if (!after_) after_ = before;
    // A step still pending from an earlier hero would otherwise go on changing this one's bar and
    // level.
    next_level_.cancel();
    Tween::stop(*this);

    const bool maxed = before->next_exp == NO_NEXT_LEVEL || before->level >= before->max_level;
    child<HeroPort>("hero").setData(before->image, 0, HeroPort::MEDIUM, before->grade);
    setText("text_level", "Lv.", before->level);
    setText("text_amount", expText(maxed, before->exp, before->next_exp));
    gauge("mask_bar").ratio = maxed ? 1 : barRatio(*before, before->exp);
    hide("mc_exp");
    hide("mc_level_up");
    if (before->exp == after_->exp || before->next_exp == NO_NEXT_LEVEL) return;

    step_level_ = before->level;
    fillBar();
    showGain();
    shown_exp_ = before->exp;
    shown_next_ = before->next_exp;
    // A hero that has run out of levels keeps the old next_exp as its target, so the number does
    // not count towards -1.
    Tween::to(*this, 24)
        .field(shown_exp_, after_->exp)
        .field(shown_next_, after_->next_exp == NO_NEXT_LEVEL ? before->next_exp : after_->next_exp)
        .onUpdate({this, &BattleHeroExp::showCount});
}

// From level 5 to 7 it runs three times: from the old share to full, from empty to full, then from
// empty to the new share. A gain within one level is a single run, with both ends measured on
// after_.
void BattleHeroExp::fillBar() {
    const bool last = step_level_ >= after_->level;
    Tracked<double>& ratio = gauge("mask_bar").ratio;
    ratio = step_level_ == before_->level ? barRatio(last ? *after_ : *before_, before_->exp) : 0;
    Tween::to(*this, last ? 36 : 24).field(ratio, last ? barRatio(*after_, after_->exp) : 1);
    if (last) return;
    // Raised before the wait, so showLevelUp already writes the level being entered. The bar fills
    // in 24 frames and rests full for 12.
    ++step_level_;
    next_level_ = after(36, [this] {
        showLevelUp();
        fillBar();
    });
}

void BattleHeroExp::showLevelUp() {
    DisplayObject& mark = child("mc_level_up");
    mark.visible = true;
    mark.alpha = mark.y = 0;
    Tween::to(mark, 36).y(-20).alpha(1).ease(Ease::quartOut);
    setText("text_level", "Lv.", step_level_);
}

void BattleHeroExp::showGain() {
    setText("text_get_exp", "+ ", after_->exp - before_->exp);
    DisplayObject& badge = child("mc_exp");
    Tween::stop(badge);
    badge.visible = true;
    badge.alpha = 1;
    badge.y = 0;
    badge.setScale(1.5);
    Tween::to(badge, 8).scale(1).ease(Ease::quartOut);
    Tween::to(badge, 36).y(-35).alpha(0).ease(Ease::quartIn).delay(8);
}

void BattleHeroExp::showCount() {
    // Waits for the count as well as the level, so the top-level text replaces the number only
    // when it has arrived.
    const bool maxed = step_level_ >= Value::getV("MaxHeroLevel") && shown_exp_ >= after_->exp;
    setText("text_amount", expText(maxed, shown_exp_, shown_next_));
}

}  // namespace gorvane
