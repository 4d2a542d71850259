/*
 * Sets the player's armies beside a chosen opponent's and hands the fight to the battle logic.
 * open leaves the target in TempData, and init keeps it in opponent_, draws both sides and shows a
 * single fight button. Apart from guild war, a fight that passes its checks goes through begin,
 * which locks the card, slides the panels out and runs the last step after closing. Those steps
 * therefore capture the target itself and not the card.
 */
#include "game/display/popup/battle/BattleVsPopup.h"

#include "game/Setting.h"
#include "game/common/InterDevice.h"
#include "game/data/BattlePlayer.h"
#include "game/data/base/RaidBase.h"
#include "game/data/base/ResearchBase.h"
#include "game/data/define/BattleType.h"
#include "game/data/define/God.h"
#include "game/data/model/HeroModel.h"
#include "game/data/model/PlayerRaid.h"
#include "game/display/Screen.h"
#include "game/display/object/HeroPort.h"
#include "game/display/popup/battle/RaidBuyPopup.h"
#include "game/display/popup/guild/SupportNoGuildPopup.h"
#include "game/logic/BattleLogic.h"
#include "game/logic/CashLogic.h"
#include "game/logic/GuildLogic.h"

namespace gorvane {
namespace {

constexpr double OFF_STAGE = 720;

// The result is HTML, so both names are escaped. Level 12, guild "Sun" and name "Mia" give "Lv 12
// [Sun] Mia" with the tag coloured; without a guild it is "Lv 12 Mia".
std::string nameLine(int level, const std::string& guild, const std::string& name) {
    const std::string tag = guild.empty() ? "" : cat("<font color='#feec58'>[", escapeHtml(guild), "]</font> ");
    return cat("Lv ", level, " ", tag, escapeHtml(name));
}

void showGod(Clip& mark, int god) {
    mark.visible = God::exists(god);
    mark.gotoAndStop(god);
}

}  // namespace

void BattleVsPopup::open(const BattlePlayerPtr& target, Opponent kind) {
    // Must precede init, which reads the opponent from here.
    TempData::select_battle_player = target;
    PopupControl::open<BattleVsPopup>()->init(kind);
}

BattleVsPopup::BattleVsPopup() : Popup("BattleVsPopup") {
    onTap("btn_close", &BattleVsPopup::closePopup);
    onTap("btn_gotoFort", [this] {
        closePopup();
        PageControl::load("town");
        PageControl::load("fort");
    });
    onTap("mc_btn_battle", &BattleVsPopup::onBattle);
    onTap("mc_btn_counter", [this] { onStrikeBack(BattleType::COUNTER); });
    onTap("mc_btn_revenge", [this] { onStrikeBack(BattleType::REVENGE); });
    onTap("mc_btn_raid", &BattleVsPopup::onRaid);
    onTap("mc_btn_guild", &BattleVsPopup::onGuildWar);
}

void BattleVsPopup::init(Opponent kind) {
    // Kept by the card, so that a target chosen elsewhere in the meantime does not change whom
    // this card fights.
    opponent_ = TempData::select_battle_player;
    kind_ = kind;
    TempData::raid_battle_in_state = false;
    showPlayer();
    showOpponent();

    // The order matters: a war defender gets the guild button whatever its type, and a counter or
    // revenge type wins over being a raid target. An opponent that fits none of these gets the
    // ordinary battle button.
    const std::string action = kind == Opponent::war_defender             ? "mc_btn_guild"
                               : opponent_->type == BattlePlayer::COUNTER ? "mc_btn_counter"
                               : opponent_->type == BattlePlayer::REVENGE ? "mc_btn_revenge"
                               : opponent_->isRaidTarget()                ? "mc_btn_raid"
                                                                          : "mc_btn_battle";
    show(action);
    // Guild war shows no cost, in line with onGuildWar, which asks mayFight for no BP check. Raids
    // show the RP price, the rest the BP price.
    if (action != "mc_btn_guild") {
        setText(action + "/text_ap", "- ", Value::getV(action == "mc_btn_raid" ? "RpRaid" : "BpPvp"));
    }
    after(6, &BattleVsPopup::playOpening);
}

void BattleVsPopup::showPlayer() {
    const Player& player = GameData::player;
    showGod(clip("mc_god"), player.god);
    setHtml("player_info/text_name", nameLine(player.level, player.guild_name, player.name));
    setText("text_rank", Numeric::commaInt(GameData::player_rank));
    setText("text_territory", Numeric::commaInt(player.territory));
    setText("text_total_amount", Numeric::commaInt(player.getTotalAmount()));
    for (int slot = 1; slot <= Player::ARMY_SLOTS; ++slot) {
        // An empty slot is looked up as model 0. Wherever no model is found, the portrait is
        // hidden and the amount left blank.
        const int model_id = player.getDeployIdx(slot) != 0 ? player.getModelId(slot) : 0;
        const auto model = GameData::getHeroModel(model_id);
        // The amount comes from the research of the hero's unit, not from the hero.
        const auto troop = model ? GameData::getResearch(model->unit) : nullptr;
        showPortrait(cat("player_info/hero", slot), model_id);
        setText(cat("text_amount", slot), troop ? Numeric::commaInt(troop->getAmount()) : "");
    }
}

void BattleVsPopup::showOpponent() {
    const BattlePlayer& opponent = *opponent_;
    const bool raid = opponent.isRaidTarget();
    // Decides between two views. An ordinary opponent shows its rank, with a question mark over
    // its strength; a raid target or war defender shows its strength, with "--" for the rank.
    const bool strength_known = raid || kind_ == Opponent::war_defender;
    showGod(clip("mc_oppo_god"), opponent.god);
    setHtml("text_oppo_name", nameLine(opponent.level, opponent.guild_name, opponent.name));
    setText("text_oppo_territory", Numeric::commaInt(opponent.territory));
    setText("text_oppo_rank", strength_known ? "--" : Numeric::commaInt(opponent.rank));
    // A raid target from the map carries no health of its own.
    const int health = opponent.amount > 0 ? opponent.amount : GameData::raid.getCurHp();
    // A raid target's strength is a percentage: an amount of 35 shows "35%", while an amount of 0
    // shows the health from GameData::raid.
    setText("text_oppo_amount", raid ? cat(health, "%") : Numeric::commaInt(opponent.amount));
    show("text_oppo_amount", strength_known);
    show("mc_question", !strength_known);
    for (int slot = 1; slot <= Player::ARMY_SLOTS; ++slot) {
        showPortrait(cat("enemy_info/hero", slot), opponent.getModelId(slot));
    }
}

void BattleVsPopup::showPortrait(const std::string& part, int model_id) {
    const auto model = GameData::getHeroModel(model_id);
    show(part, model != nullptr);
    if (model) child<HeroPort>(part).setData(toInt(model->image), 0, HeroPort::LARGE, model->grade);
}

// The tweens run from the given values to where the parts already stand, so the layout itself
// defines the final positions.
void BattleVsPopup::playOpening() {
    for (const char* part : {"player_info", "enemy_info", "mc_vs_ani"}) show(part);
    Tween::from(child("mc_vs_ani"), 8).scale(0.5).alpha(0.5);
    Tween::from(child("player_info"), 6).x(-OFF_STAGE).ease(Ease::backOut).delay(4);
    Tween::from(child("enemy_info"), 6).x(OFF_STAGE).ease(Ease::backOut).delay(4);
    after(8, [this] {
        DisplayObject& buttons = child("mc_btn");
        buttons.visible = true;
        // Taps are enabled only when the zoom has ended.
        Tween::from(buttons, 5).scale(1.4).ease(Ease::strongIn).onComplete([&buttons] { buttons.touchable = true; });
    });
}

void BattleVsPopup::onBattle() {
    if (!mayFight(true)) return;
    InterDevice::call_googlegames_unlock_achievement.updateWithParam(Setting::ACHIEVEMENT_BATTLE);
    // Fights with players take the detour through the choice of a supporter; NPC fights start
    // directly.
    if (kind_ != Opponent::npc) return beginWithSupporter(BattleType::PVP);
    SoundControl::play("battle_start");
    // Holds its own pointer to the target, because the step runs after the card has closed.
    begin(BattleType::NPC,
          [target = opponent_] { target->isRaidTarget() ? BattleLogic::raid() : BattleLogic::npc(target->id); });
}

void BattleVsPopup::onStrikeBack(int battle_type) {
    if (mayFight(true)) beginWithSupporter(battle_type);
}

// Costs raid points instead of BP, so it checks the lock and the points itself. With too few
// points the refill dialog opens and this card stays.
void BattleVsPopup::onRaid() {
    if (lock) return;
    if (GameData::player_raid.rp < Value::getV("RpRaid")) {
        PopupControl::open<RaidBuyPopup>();
        return;
    }
    SoundControl::play("battle_start");
    begin(BattleType::NPC, &BattleLogic::raid);
}

// Does not use begin: there is no slide, and the card closes right after the call.
void BattleVsPopup::onGuildWar() {
    if (!mayFight(false)) return;
    TempData::battle_type = BattleType::PVP;
    BattleLogic::guild_war();
    closePopup();
}

// Tells whether a fight may start. A missing army leaves the card open with a message. A true
// result from check_bp_popup means the fight cannot go on, and the card closes.
bool BattleVsPopup::mayFight(bool costs_bp) {
    if (lock) return false;
    if (!GameData::player.chkArmy()) {
        showMessage("군단 배치를 확인해주세요.");
        return false;
    }
    if (!costs_bp || !CashLogic::check_bp_popup(Value::getInt("BpPvp"))) return true;
    closePopup();
    return false;
}

void BattleVsPopup::begin(int battle_type, const Callback<>& step) {
    // Set before the slide, so a second tap during it is turned away by mayFight or onRaid and
    // cannot start another fight.
    lock = true;
    TempData::battle_type = battle_type;
    Tween::to(child("player_info"), 6).x(-OFF_STAGE).ease(Ease::backOut);
    Tween::to(child("enemy_info"), 6).x(OFF_STAGE).ease(Ease::backOut);
    // Fires one step before the six-step slides end. The step is copied, as the caller's callback
    // may be gone by then.
    after(5, [this, step] { closeThen(step); });
}

void BattleVsPopup::beginWithSupporter(int battle_type) {
    begin(battle_type, [target = opponent_] {
        // Put back just before the support step, since another target may have been stored after
        // this card opened.
        TempData::select_battle_player = target;
        if (!GameData::player.guild_name.empty()) return GuildLogic::requestGuildSupport();
        PopupControl::open<SupportNoGuildPopup>();
    });
}

}  // namespace gorvane
