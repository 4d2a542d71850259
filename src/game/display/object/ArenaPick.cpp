/*
 * Deals three opponent cards and plays out the choice of one. deal resets the texts and flies the
 * cards in; a tap reaches choose, which sends the others away, centres the chosen card and
 * schedules the naming and then the fight. pick_lock turns taps away for a set number of frames
 * after either, and places_ keeps where each card belongs.
 */
#include "game/display/object/ArenaPick.h"

#include "game/control/LoadingControl.h"
#include "game/data/BattlePlayer.h"
#include "game/display/Screen.h"
#include "game/display/object/HeroPort.h"
#include "game/logic/ArenaLogic.h"

namespace gorvane {
namespace {

// Cards count from 1, the list from 0. With two opponents on offer card 3 gets null, which
// disables its button.
BattlePlayerPtr opponentOn(int card) {
    const auto& offered = GameData::player.arena_list;
    return card <= std::ssize(offered) ? offered[card - 1] : nullptr;
}

void restore(DisplayObject& part) {
    // The tween is stopped first, or it would go on overwriting the values set below.
    Tween::stop(part);
    part.alpha = 1;
    part.setScale(1);
}

}  // namespace

const ClipClass<ArenaPick> ARENA_PICK("ArenaPick");

ArenaPick::ArenaPick() : Clip("ArenaPick") {
    for (int n = 1; n <= CARDS; ++n) {
        // Read here, before a tween has moved the cards, so that each deal can put them back.
        places_[n - 1] = {card(n).x, card(n).y};
        onTap(cat("btn_", n), [this, n] { choose(n); });
    }
    onTap("btn_gotoFort", [] {
        PageControl::load("town");
        PageControl::load("fort");
    });
}

void ArenaPick::deal() {
    show("text_message");
    hide("text_message2");
    hide("text_message3");
    restore(child("vs"));
    for (int n = 1; n <= CARDS; ++n) {
        showCard(n);
        flyIn(n);
    }
    lockFor(12);
}

void ArenaPick::showCard(int n) {
    const BattlePlayerPtr opponent = opponentOn(n);
    Clip& face = card(n);
    auto& port = face.child<HeroPort>("port");
    setEnabled(cat("btn_", n), opponent != nullptr);
    face.show("mc_god", opponent && opponent->god != 0);
    if (!opponent) {
        face.setText("text_level", "");
        return port.setData(HeroPort::NO_PORTRAIT, 0, HeroPort::LARGEST, 1, false);
    }
    face.setText("text_level", L::g("UI_IMAGE.PAGE_RANKING.LEVEL"), opponent->level);
    face.setFrame("mc_god", opponent->god);
    port.setData(opponent->image, 0, HeroPort::LARGEST, opponent->image_grade);
}

void ArenaPick::flyIn(int n) {
    restore(card(n));
    card(n).moveTo(places_[n - 1].x, places_[n - 1].y);
    // These are starting values; the card ends where moveTo has just put it. Cards 1 to 3 start at
    // x -400, 0 and 400, with delays of 0, 4 and 8.
    Tween::from(card(n), 12).alpha(0).scale(4).x((n - 2) * 400).y(-200).ease(Ease::quartOut).delay((n - 1) * 4);
}

void ArenaPick::choose(int n) {
    const BattlePlayerPtr opponent = opponentOn(n);
    if (pick_lock || !opponent) return;
    // Outlasts the 48 frames of the sequence below, so a second tap can't start another one
    // meanwhile.
    lockFor(120);
    chosen.update();
    LoadingControl::startLoading(0);
    for (int other = 1; other <= CARDS; ++other) {
        if (other != n) Tween::to(card(other), 12).y(places_[other - 1].y - 100).alpha(0);
    }
    Tween::to(card(n), 24).x(places_[1].x);
    // Holds the opponent itself, so the name announced is that of the tapped card even if
    // arena_list has changed by then.
    after(24, [this, opponent] { announce(*opponent); });
    after(48, [n] {
        ArenaLogic::pick(n);
        LoadingControl::endLoading();
    });
}

void ArenaPick::announce(const BattlePlayer& opponent) {
    chosen.update();
    hide("text_message");
    show("text_message2");
    show("text_message3");
    const std::string tag = opponent.guild_name.empty() ? "" : cat("[", escapeHtml(opponent.guild_name), "] ");
    setHtml("text_message3", tag, "<font color='#ffffff'>", escapeHtml(opponent.name), " !!</font>");
    Tween::to(child("vs"), 24).alpha(0).scale(2);
}

void ArenaPick::lockFor(int frames) {
    pick_lock = true;
    // A release left from an earlier lock would otherwise end the new one too soon.
    unlock_.cancel();
    unlock_ = after(frames, [this] { pick_lock = false; });
}

}  // namespace gorvane
