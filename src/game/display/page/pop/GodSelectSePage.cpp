/*
 * Runs the choice of a god as a timed sequence and registers the player with the result. A tap
 * enters choose(), which stores the god in selected_, locks the buttons and starts the glides;
 * arrive() follows after MOVE_FRAMES, and openConfirm() 40 frames later unlocks the buttons. These
 * later steps take no god as an argument but read selected_, so it has to be set before they run.
 * The pressed look of a label is kept apart from this, through pressed_.
 */
#include "game/display/page/pop/GodSelectSePage.h"

#include "game/data/define/God.h"
#include "game/display/Screen.h"
#include "game/logic/GameServer.h"
#include "platform/display/Stage.h"

namespace gorvane {
namespace {

constexpr int GODS[] = {God::ZEUS, God::POSEIDON, God::HADES};
// Indexed by the god's number, so the empty entry fills 0 and the order must follow the God
// constants: 2 gives "btn_poseidon" and "mc_poseidon".
constexpr const char* PART_NAMES[] = {"", "zeus", "poseidon", "hades"};

enum LabelFrame { RELEASED = 1, IDLE, PRESSED };

constexpr int MOVE_FRAMES = 24;
constexpr double CLOSED_SCALE = 0.1;
constexpr double SMALL_SCALE = 0.6;

// Takes scale_x for both axes, so a marker is expected to be scaled evenly.
void putOn(DisplayObject& object, const DisplayObject& box) {
    object.moveTo(box.x, box.y);
    object.setScale(box.scale_x);
}

// Returns the tween so that a caller can chain further targets onto the same glide, as
// move_center_init() does with alpha.
Tween& glideTo(DisplayObject& object, const DisplayObject& box, int frames = MOVE_FRAMES) {
    return Tween::to(object, frames).x(box.x).y(box.y).scale(box.scale_x).ease(Ease::quartOut);
}

}  // namespace

const ClipClass<GodSelectSePage> GOD_SELECT_PAGE("GodSelectSePage");

GodSelectSePage::GodSelectSePage() : Page("GodSelectSePage") {
    for (const int god : GODS) {
        const std::string button_name = cat("btn_", PART_NAMES[god]);
        child(button_name).touch_down.register_({this, [this, god] { press(god); }});
        onTap(button_name, [this, god] { choose(god); });
        label(god).gotoAndStop(IDLE);
        putOn(figure(god), box(god, "base"));
    }
    // Heard on the whole stage, because a finger may slide off the button before it lifts and the
    // label must still be reset.
    Stage::touch_up.register_({this, &GodSelectSePage::release});
    onTap("btn_select", &GodSelectSePage::clickSelect);
    showRelation();
}

Clip& GodSelectSePage::godButton(int god) {
    return clip(cat("mc_", PART_NAMES[god]));
}

Clip& GodSelectSePage::label(int god) {
    return godButton(god).clip(cat("mc_text_", PART_NAMES[god]));
}

Clip& GodSelectSePage::figure(int god) {
    return clip(cat("mc_", PART_NAMES[god], "_char"));
}

const DisplayObject& GodSelectSePage::box(int god, std::string_view place) {
    return child(cat("boxes_", PART_NAMES[god], "/", place));
}

void GodSelectSePage::press(int god) {
    pressed_ = god;
    label(god).gotoAndStop(PRESSED);
}

void GodSelectSePage::release() {
    // The exchange clears pressed_ as it reads it, so a touch that ends without a pressed button
    // changes nothing.
    if (pressed_ != 0) label(std::exchange(pressed_, 0)).gotoAndStop(RELEASED);
}

void GodSelectSePage::choose(int god) {
    // The former god is needed below: 0 means a first choice, with all the figures still in their
    // "base" places.
    const int selected_pre = std::exchange(selected_, god);
    lockButtons(true);
    showButtons();
    if (selected_pre == 0) {
        move_center_init();
    } else {
        move_center_after(selected_pre);
    }
    view_notice();
    after(MOVE_FRAMES, &GodSelectSePage::arrive);
}

void GodSelectSePage::lockButtons(bool locked) {
    // The chosen god stays untouchable even when unlocked, so choose() is not tapped with the god
    // already selected, whose figure would then have to leave and enter at once.
    for (const int god : GODS) godButton(god).touchable = !locked && god != selected_;
}

void GodSelectSePage::showButtons() {
    for (const int god : GODS) {
        godButton(god).gotoAndStop(god == selected_ ? 2 : 1);
        godButton(god).hide("mc_ani");
        if (god != selected_) label(god).gotoAndStop(IDLE);
    }
    Clip& chosen = godButton(selected_);
    // Set back to its start so that the glide runs its full way each time the god is chosen.
    putOn(chosen.child("mc_active"), chosen.child("active_start"));
    glideTo(chosen.child("mc_active"), chosen.child("active_end"), 30);
}

void GodSelectSePage::move_center_init() {
    for (const int god : GODS) {
        hide(cat("mc_text_", PART_NAMES[god]));
        const bool chosen = god == selected_;
        glideTo(figure(god), box(god, chosen ? "center" : "back")).alpha(chosen ? 1 : 0);
    }
}

void GodSelectSePage::move_center_after(int selected_pre) {
    Tween::to(figure(selected_pre), MOVE_FRAMES).alpha(0);
    Tween::to(figure(selected_pre).child("mc_color"), MOVE_FRAMES).alpha(0);

    Clip& entering = figure(selected_);
    // Placed and made transparent before the glide, since a tween starts from the current values
    // and an earlier choice has left this figure elsewhere.
    putOn(entering, box(selected_, "side"));
    entering.alpha = 0;
    glideTo(entering, box(selected_, "center")).alpha(1);
    // Folds the panel of the former choice; openConfirm() unfolds it again.
    Tween::to(child("mc_select"), MOVE_FRAMES).alpha(0).scaleY(CLOSED_SCALE);
}

void GodSelectSePage::view_notice() {
    showRelation();
    // Frame 1 belongs to no choice, so Poseidon (2) shows frame 3. The text in openConfirm() has
    // no such frame and uses the number itself.
    setFrame("mc_army_notice", selected_ + 1);
    for (const char* part : {"mc_relation", "mc_army_notice"}) {
        DisplayObject& panel = child(part);
        panel.alpha = 0;
        panel.setScale(SMALL_SCALE);
        Tween::to(panel, MOVE_FRAMES).alpha(1).scale(1).delay(5).ease(Ease::quartOut);
    }
}

void GodSelectSePage::showRelation() {
    // The stored rate is a fraction: 0.1 is shown as 10.
    const double percent = Value::getV("RateGodBonusAtk") * 100;
    const int beaten = God::beatenBy(selected_);
    setFrame("mc_relation", selected_ + 1);
    setText("mc_relation/text_desc", selected_ == 0
                                         ? L::g("UI_TEXT.PAGE_SELECT_GOD.BONUS_EFFECT_DESC", percent)
                                         : L::g("UI_TEXT.PAGE_SELECT_GOD.DESC_RELATION_EFFECT",
                                                L::g(God::nameKey(selected_)), L::g(God::nameKey(beaten)), percent));
}

void GodSelectSePage::arrive() {
    Tween::to(figure(selected_).child("mc_color"), 36).alpha(1).ease(Ease::quartOut);
    // The wait outlasts the 36 frames of the colour fade, so the panel opens after it has ended.
    after(40, &GodSelectSePage::openConfirm);
}

void GodSelectSePage::openConfirm() {
    Clip& panel = clip("mc_select");
    panel.setFrame("mc_text", selected_);
    panel.visible = true;
    panel.scale_y = CLOSED_SCALE;
    Tween::to(panel, MOVE_FRAMES).alpha(1).scaleY(1).ease(Ease::quartOut);
    lockButtons(false);
}

void GodSelectSePage::clickSelect() {
    // The name is the one that IntroPage::onInput() left in TempData.
    GameServer::doRegister(TempData::player_name, selected_);
}

}  // namespace gorvane
