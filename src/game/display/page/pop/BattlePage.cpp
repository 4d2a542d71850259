/*
 * Replays a decided battle from BattleLogic's lists, timed in frames. pageIn fills the ports,
 * supporter and power bars, then the god panel and the start clip run in turn, and playSteps takes
 * over. It walks log_list with next_step_, lets act start each entry's motion and schedules itself
 * again after the wait that waitAfter returns; entries without a wait run on at once. Damage and
 * healing go through changePower, which keeps the side totals in BattleLogic. finish leaves the
 * page when the log is used up.
 */
#include "game/display/page/pop/BattlePage.h"

#include <algorithm>

#include "game/common/data/ImageResource.h"
#include "game/common/tween/ShakeEffect.h"
#include "game/control/EffectControl.h"
#include "game/data/Hero.h"
#include "game/data/battle/BattleObject.h"
#include "game/data/define/God.h"
#include "game/display/Screen.h"
#include "game/display/object/BattlePort.h"
#include "game/logic/BattleLogic.h"
#include "quernkit/utils/SpriteUtil.h"

namespace gorvane {
namespace {

// In frames.
constexpr int DELAY_START = 10;
constexpr int DELAY_GOD_FADE = 10;
constexpr int DELAY_GOD = 20;
// The whole run of the god panel: 10 frames of pause, 10 to fade in, 20 to read and 10 to fade out
// make 50, when showStart takes over.
constexpr int DELAY_GOD_NEXT = DELAY_START + DELAY_GOD_FADE + DELAY_GOD + DELAY_GOD_FADE;
constexpr int DELAY_POWER = 20;
constexpr int DELAY_FORWARD = 4;
constexpr int DELAY_BACKWARD = 6;
constexpr int DELAY_TURN_TAIL = 5;
constexpr int DELAY_HIT = 3;
constexpr int DELAY_HIT_MOTION = 15;
constexpr int DELAY_HEAL_MOTION = 4;
constexpr int DELAY_DEATH = 12;
constexpr int DELAY_BUFF = 12;
constexpr int DELAY_STATE = 12;
constexpr int DELAY_SKILL = 18;
constexpr int DELAY_AID_FORWARD = 6;
constexpr int DELAY_AID_STAY = 8;
constexpr int DELAY_AID_BACKWARD = 6;
constexpr int DELAY_POISON = 8;
/// The replay cannot be left, so no entry may hold it up for long.
constexpr int LONGEST_DELAY = 10 * FRAME_RATE;

// Sums here must match the motions they cover: "aid" waits 6 + 8 + 6 = 20 frames, as long as
// slideSupporter takes. A type that isn't listed, such as "effect", doesn't wait and plays
// together with the next entry.
constexpr std::pair<std::string_view, int> WAITS[] = {{"aid", DELAY_AID_FORWARD + DELAY_AID_STAY + DELAY_AID_BACKWARD},
                                                      {"forward", DELAY_FORWARD},
                                                      {"backward", DELAY_BACKWARD + DELAY_TURN_TAIL},
                                                      {"white", DELAY_HIT},
                                                      {"damage", DELAY_HIT},
                                                      {"poison", DELAY_HIT + DELAY_POISON},
                                                      {"skill", DELAY_SKILL},
                                                      {"dead", DELAY_DEATH},
                                                      {"buff", DELAY_BUFF},
                                                      {"state", DELAY_STATE},
                                                      {"side_heal", DELAY_HEAL_MOTION},
                                                      {"heal", DELAY_HEAL_MOTION}};

constexpr int SLOTS = 4;
constexpr int BAR_LENGTH = 302;
// The bar's head is hidden from this length on, just short of the full 302.
constexpr int HEAD_SHOWN_BELOW = 295;
constexpr double LOW_POWER = 0.2;

int waitAfter(const BattleLog& log) {
    const auto own = std::ranges::find(WAITS, log.type, &std::pair<std::string_view, int>::first);
    // A heal without a target slot has no port to play on, so it takes no time.
    if (own == std::end(WAITS) || (log.type == "heal" && log.t_idx <= 0)) return 0;
    // A delay set in the entry replaces the table's value but is capped. One of 0 or less makes
    // playSteps go on at once.
    return log.delay == BattleLog::DEFAULT_DELAY ? own->second : std::min(log.delay, LONGEST_DELAY);
}

// False if either slot is empty or the first army has no god, so an arrow appears only for a real
// advantage.
bool beats(const BattlePort* port, const BattlePort* other) {
    if (port == nullptr || other == nullptr) return false;
    return God::exists(port->obj->god) && other->obj->god == God::beatenBy(port->obj->god);
}

void playOn(const BattlePort& target, const std::string& effect, const std::string& sound = "") {
    EffectControl::playEffect(effect, target.localToStage(), target.obj->side == 2, 2);
    if (!sound.empty()) SoundControl::play(sound);
}

// The log carries the size of the change, and its name gives the sign: "atk_dec" with 5 lowers
// attack by 5.
void changeBonus(BattlePort& target, const BattleLog& log) {
    if (log.name == "atk_inc") target.modifyAtk(log.value);
    if (log.name == "atk_dec") target.modifyAtk(-log.value);
    if (log.name == "def_inc") target.modifyDef(log.value);
    if (log.name == "def_dec") target.modifyDef(-log.value);
}

}  // namespace

const ClipClass<BattlePage> BATTLE_PAGE("BattlePage");

BattlePage::BattlePage() : Page("BattlePage") {
    for (int slot = 1; slot <= SLOTS; ++slot) {
        for (const int side : {1, 2}) {
            setText(cat("arrow", side, slot, "/text_rate"), Numeric::percent(Value::getV("RateGodBonusAtk")));
        }
    }
}

void BattlePage::pageIn() {
    prepareArmies();
    prepareSupporter();

    const int background = TempData::battle_bg_type;
    show("bg", background == 10);
    show("bg4", background == 20);
    show("bg2", background != 10 && background != 20);
    hide("blink");
    setText("name1", BattleLogic::name1);
    setText("name2", BattleLogic::name2);
    for (const int side : {1, 2}) showPower(side, false);

    // The page is used for more than one battle, so the replay has to start again from the first
    // entry.
    next_step_ = 0;
    hide("sprite_start");
    showGodAdvantage();
    after(DELAY_GOD_NEXT, &BattlePage::showStart);
}

// Yields null for a side or slot of 0 or less, which log entries may carry, and for a port that
// holds no army. Callers can therefore use obj on any port they get.
BattlePort* BattlePage::getPort(int side, int idx) {
    auto* port = side > 0 && idx > 0 ? dynamic_cast<BattlePort*>(find(cat("armies/port", side, idx))) : nullptr;
    return port != nullptr && port->obj ? port : nullptr;
}

void BattlePage::prepareArmies() {
    for (int slot = 1; slot <= SLOTS; ++slot) {
        for (const int side : {1, 2}) {
            std::shared_ptr<BattleObject> standing;
            for (const auto& army : BattleLogic::obj_list) {
                if (army->side == side && army->idx == slot) standing = army;
            }
            // An empty slot is set to null on purpose, which clears the army of the previous
            // battle.
            child<BattlePort>(cat("port", side, slot)).setData(standing);
        }
    }
}

void BattlePage::prepareSupporter() {
    // Raised before the early return, so that a picture still on its way is dropped even if this
    // battle has no supporter.
    ++battle_number_;
    hide("big_hero");
    clip("big_hero/picture").removeChildren();
    const HeroPtr& hero = BattleLogic::aid_hero;
    show("big_hero/caption", hero != nullptr);
    if (!hero) return;

    setFrame("big_hero/grade", hero->grade);
    setText("big_hero/text_level", "Lv.", hero->level);
    const auto show_picture = [this, asked_in = battle_number_](const BitmapPtr& picture) {
        if (asked_in != battle_number_) return;
        // Puts the middle of the picture's lower edge at the clip's origin: one of 400 by 600 goes
        // to -200, -600.
        clip("big_hero/picture").add<Bitmap>(picture).moveTo(-picture->width() / 2, -picture->height());
    };
    ImageResource::request("hero_big", toText(hero->image), {this, show_picture}, "png");
}

void BattlePage::showGodAdvantage() {
    for (int slot = 1; slot <= SLOTS; ++slot) {
        for (const int side : {1, 2}) {
            const BattlePort* port = getPort(side, slot);
            show(cat("god", side, slot), port != nullptr);
            if (port != nullptr) setFrame(cat("god", side, slot), port->obj->god);
            // The opponent faces the same slot on the other side: 3 - 1 is 2, and 3 - 2 is 1.
            show(cat("arrow", side, slot), beats(port, getPort(3 - side, slot)));
        }
    }
    DisplayObject& panel = child("sprite_god");
    panel.visible = true;
    panel.alpha = 0;
    after(DELAY_GOD_FADE, [] { SoundControl::play("battle_pellicord"); });
    Tween::to(panel, DELAY_GOD_FADE).alpha(1).delay(DELAY_START);
    // The fade-out starts at frame 40 and ends at 50, just as showStart hides the panel.
    Tween::to(panel, DELAY_GOD_FADE).alpha(0).delay(DELAY_GOD_NEXT - DELAY_GOD_FADE);
}

void BattlePage::showStart() {
    hide("sprite_god");
    show("sprite_start");
    clip("sprite_start").gotoAndPlay(1);
    after(clip("sprite_start").totalFrames(), [this] {
        hide("sprite_start");
        playSteps();
    });
}

void BattlePage::showPower(int side, bool animate) {
    const int power = side == 1 ? BattleLogic::power1 : BattleLogic::power2;
    setText(cat("power", side), Numeric::commaInt(power));
    // With a maximum of 1000, the warning shows for side 1 below 200.
    if (side == 1) show("red", power < BattleLogic::max_power1 * LOW_POWER);

    // Clamped because power can fall below zero or rise above max_power. Half of the maximum gives
    // 151 of 302.
    const int length =
        toInt(std::clamp(ratioOf(1.0 * BAR_LENGTH * power, BattleLogic::max_power), 0.0, 1.0 * BAR_LENGTH));
    // Taken from the whole-number length rather than from power, so that the bar's edge and the
    // head stay at the same place.
    const double ratio = ratioOf(length, BAR_LENGTH);
    const double head_x = side == 1 ? -length : length;
    Gauge& bar = gauge(cat("mask", side));
    Gauge& loss = gauge(cat("mask_add", side));
    DisplayObject& head = child(cat("head", side));
    // Keeps the old visibility, so that a head that has just appeared can fade in below.
    const bool head_was_shown = std::exchange(head.visible, length < HEAD_SHOWN_BELOW);
    Tween::stop(bar);
    if (!animate) {
        Tween::stop(loss);
        Tween::stop(head);
        bar.ratio = ratio;
        loss.ratio = 0;
        head.x = head_x;
        head.alpha = 1;
        return;
    }

    // On a loss the bar drops at once, while the second gauge starts from the old ratio and
    // shrinks to the new one, showing what was lost. A gain just lets the bar grow.
    if (ratio < bar.ratio) {
        loss.ratio = std::exchange(bar.ratio, ratio);
        Tween::to(loss, DELAY_POWER).field(loss.ratio, ratio);
    } else {
        Tween::to(bar, DELAY_POWER).field(bar.ratio, ratio);
    }
    if (!head_was_shown) head.alpha = 0;
    Tween::to(head, DELAY_POWER).x(head_x).alpha(1);
}

void BattlePage::playSteps() {
    while (next_step_ < BattleLogic::log_list.size()) {
        // The entry is copied and the index moved on before it acts, so a failing step isn't
        // repeated and changes to the list can't pull the entry away.
        const BattleLog log = BattleLogic::log_list[next_step_++];
        // An event of its own, so that the replay reaches its end whatever goes wrong in one step.
        Loop::runEvent([&] { act(log); });
        if (const int wait = waitAfter(log); wait > 0) {
            after(wait, &BattlePage::playSteps);
            return;
        }
    }
    finish();
}

// "aid" and "skill" come first because they can do without a port. The two motions belong to the
// source, everything else to the target; an entry whose port is missing shows nothing.
void BattlePage::act(const BattleLog& log) {
    if (log.type == "aid") return slideSupporter();
    if (log.type == "skill") return showSkill(log);
    if (BattlePort* actor = getPort(log.s_side, log.s_idx)) {
        if (log.type == "forward") return actor->motionAttack(DELAY_FORWARD);
        if (log.type == "backward") return actor->motionBack(DELAY_BACKWARD);
    }
    if (BattlePort* target = getPort(log.t_side, log.t_idx)) actOn(*target, log);
}

void BattlePage::actOn(BattlePort& target, const BattleLog& log) {
    if (log.type == "white" || log.type == "damage" || log.type == "poison") {
        strike(target, log);
    } else if (log.type == "dead") {
        playOn(target, "Death", "battle_dead");
        target.dead();
    } else if (log.type == "buff") {
        changeBonus(target, log);
        playOn(target, "TempBuff", "battle_buff");
    } else if (log.type == "state") {
        target.stateChange(log.name);
        SoundControl::play("battle_buff");
    } else if (log.type == "heal" || log.type == "side_heal") {
        if (log.type == "heal") playOn(target, "Skill" + log.name, "battle_heal");
        // The total changes by the amount the port returns, not by the logged value. strike does
        // the same with damage.
        changePower(target.obj->side, target.healIn(log.value));
    } else if (log.type == "effect") {
        playOn(target, "Skill" + log.name);
    }
}

void BattlePage::strike(BattlePort& target, const BattleLog& log) {
    // The second argument tells the port whether the blow comes from itself.
    target.hit(DELAY_HIT_MOTION, &target == getPort(log.s_side, log.s_idx));
    if (log.type == "white") playOn(target, "HitEffect", "battle_hit");
    if (log.type == "poison") playOn(target, "Skill52", "battle_skill_hit");
    if (log.type == "damage") playOn(target, "Skill" + log.name, "battle_skill_hit");
    changePower(target.obj->side, -target.damage(log.value));
    // Poison hurts but neither shakes the field nor flashes the screen; "white" shakes, and
    // "damage" does both.
    if (log.type == "poison") return;

    DisplayObject& field = child("bg2");
    Tween::stop(field);
    // A stopped shake can leave the field off its place, and the next one is built around the
    // current x, so it must be put back first.
    field.x = 360;
    Tween::to(field, 10).with(ShakeEffect::of(field.x, 50));
    if (log.type != "damage") return;
    show("blink");
    Loop::afterFrames(DELAY_HIT, SpriteUtil::hide(child("blink")));
}

void BattlePage::slideSupporter() {
    DisplayObject& panel = child("big_hero");
    Tween::stop(panel);
    panel.visible = true;
    panel.alpha = 1;
    // The resting place must be set before Tween::from, which slides the panel in from -400 to
    // where it stands now.
    panel.x = 250;
    Tween::from(panel, DELAY_AID_FORWARD).x(-400).ease(Ease::quartOut);
    Tween::to(panel, DELAY_AID_BACKWARD)
        .x(600)
        .alpha(0)
        .ease(Ease::quartOut)
        .delay(DELAY_AID_FORWARD + DELAY_AID_STAY)
        .onComplete(SpriteUtil::hide(panel));
}

void BattlePage::showSkill(const BattleLog& log) {
    BattlePort* actor = getPort(log.s_side, log.s_idx);
    // A slot of 0 or less means the supporter's skill. An empty slot above 0 gives no hero, and
    // nothing is shown.
    const HeroPtr hero = actor != nullptr ? actor->obj->hero1 : log.s_idx <= 0 ? BattleLogic::aid_hero : nullptr;
    if (!hero) return;
    if (actor != nullptr) actor->activeHero(DELAY_SKILL);

    // Built at the first skill and reused, with icon and texts overwritten each time.
    if (!skill_effect) skill_effect = std::make_shared<Clip>("game.display.effect.SkillEffect");
    skill_effect->setFrame("icon/icon", hero->skill1_image);
    skill_effect->setText("text_name", hero->skill1_name);
    skill_effect->setText("text_desc", hero->skill1_desc);
    EffectControl::playClipWithPoint(skill_effect, {360, 640});
    SoundControl::play("battle_skill");
}

void BattlePage::changePower(int side, int change) {
    (side == 1 ? BattleLogic::power1 : BattleLogic::power2) += change;
    showPower(side, true);
}

void BattlePage::finish() {
    // The opening battle, marked by game_start, goes straight to the frame page; other battles
    // hand their ending to BattleLogic.
    if (!TempData::game_start) return BattleLogic::battlePageEnded();
    SoundControl::stopBgm();
    leaveFor("frame");
}

}  // namespace gorvane
