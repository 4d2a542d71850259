/*
 * Presents one dungeon stage, ordinary or event, and starts its battle. The constructor compares
 * the stage's level with the player's progress, and the result decides the title colour, the
 * enemies revealed and the buttons offered. The choice to skip lives in TempData::skip_taros,
 * outside the dialog, and setSkip keeps the tick in step with it.
 */
#include "game/display/popup/battle/TartarosPopup.h"

#include "game/Setting.h"
#include "game/common/InterDevice.h"
#include "game/common/manager/RewardHeroControl.h"
#include "game/data/base/DungeonBase.h"
#include "game/data/model/EventModel.h"
#include "game/display/Screen.h"
#include "game/display/object/HeroPort.h"
#include "game/logic/BattleLogic.h"
#include "game/logic/CashLogic.h"

namespace gorvane {
namespace {

// The values are frame numbers of the reward icon clips.
enum RewardIcon { GOLD = 1, MANA = 2, EVENT_COIN = 3 };

}  // namespace

// The stage is read only during construction. ap_cost_ depends on is_event_, which must therefore
// be declared before it in the class.
TartarosPopup::TartarosPopup(const DungeonBase& stage)
    : Popup("TartarosPopup"),
      level_(stage.level),
      is_event_(stage.is_event),
      ap_cost_(Value::getInt(is_event_ ? "ValueApEventDungeon" : "ValueApDungeon")) {
    const int progress = is_event_ ? GameData::player.event_dungeon : GameData::player.dungeon;
    const bool cleared = level_ <= progress;
    // Only the stage right after the progress is open besides the cleared ones: with progress 7,
    // stages 1 to 7 are cleared, 8 is playable and 9 is locked.
    const bool playable = cleared || level_ - 1 == progress;

    setHtml("text_level", L::g("UI_TEXT.POPUP_TARTAROS.TEXT_NAME"), " <font size='46'>", level_, "</font>");
    text("text_level").setColor(Color::rgb(playable ? 0xAAFF42 : 0xFF1010));
    setText("text_name", stage.name);
    setText("text_desc", stage.desc);
    setText("text_ap", "- ", ap_cost_);
    showRewards(stage);
    showEnemy(1, stage.hero1_image, stage.hero1_grade, playable);
    showEnemy(2, stage.hero2_image, stage.hero2_grade, playable);
    showEnemy(3, stage.hero3_image, stage.hero3_grade, playable);
    showEnemy(4, stage.hero4_image, stage.hero4_grade, playable);
    show("btn_battle", playable);
    show("btn_battle_disable", !playable);
    setEnabled("btn_skip", cleared);
    // Sets the choice anew for each stage, on if cleared and off if not, so that one made for an
    // earlier stage does not carry over.
    setSkip(cleared);

    onTap("btn_close", &TartarosPopup::closePopup);
    onTap("btn_fort", &TartarosPopup::onFort);
    onTap("btn_skip", [this] { setSkip(!TempData::skip_taros); });
    onTap("btn_battle", &TartarosPopup::onBattle);
}

void TartarosPopup::showRewards(const DungeonBase& stage) {
    if (is_event_ && GameData::event.isRunning()) {
        showReward(1, EVENT_COIN, GameData::event.coin_reward);
        // Coins take the first cell, which leaves one for gold or mana. Gold wins: 300 gold with
        // 500 mana shows the gold, and mana appears only when there is no gold.
        const bool pays_mana = stage.gold <= 0 && stage.mana > 0;
        showReward(2, pays_mana ? MANA : GOLD, Numeric::commaInt(pays_mana ? stage.mana : stage.gold));
    } else {
        showReward(1, GOLD, Numeric::commaInt(stage.gold));
        showReward(2, MANA, Numeric::commaInt(stage.mana));
    }
    setText("text_player_exp", "+", Numeric::commaInt(stage.player_exp));
    setText("text_hero_exp", "+", Numeric::commaInt(stage.hero_exp));
}

void TartarosPopup::showReward(int cell, int icon_frame, const std::string& amount) {
    setFrame(cat("mc_icon", cell), icon_frame);
    setText(cat("text_reward", cell), "+", amount);
}

void TartarosPopup::showEnemy(int place, const std::string& image, int grade, bool playable) {
    const int number = toInt(image);
    // An image number of 0 or less means no enemy here, so neither portrait nor question mark
    // appears. An enemy of a locked stage gets the question mark.
    const bool revealed = number > 0 && playable;
    show(cat("mc_star_bg", place), !revealed);
    show(cat("mc_question", place), number > 0 && !playable);
    if (!revealed) return;
    // The port is fetched by a key for its place, not built here, so its data, visibility and
    // parent are all set on each use.
    HeroPort& port = RewardHeroControl::getHeroIcon(cat("taros_enemy", place));
    port.setData(number, 0, HeroPort::LARGE, grade);
    port.visible = true;
    child<Container>(cat("enemy", place)).addChild(port.shared_from_this());
}

void TartarosPopup::setSkip(bool skip) {
    TempData::skip_taros = skip;
    show("mc_tick", skip);
}

void TartarosPopup::onFort() {
    closePopup();
    PageControl::load("town");
    PageControl::load("fort");
}

void TartarosPopup::onBattle() {
    if (!GameData::player.chkArmy()) return showMessage("군단 배치를 확인해주세요.");
    // A true result means the points check stopped the battle. The dialog closes in both cases;
    // only a missing army keeps it open.
    if (!CashLogic::check_ap_popup(ap_cost_)) {
        is_event_ ? BattleLogic::eventDungeon(level_, GameData::event.id) : BattleLogic::dungeon(level_);
        InterDevice::call_googlegames_unlock_achievement.updateWithParam(Setting::ACHIEVEMENT_LABYRINTH);
    }
    closePopup();
}

}  // namespace gorvane
