/*
 * Leads from a movie through two narration bubbles to the opening battle. Each stage starts the
 * next by callback: the movie calls playMsg, the placed first bubble calls playMsg2, and the
 * placed second one opens lock_, after which a tap starts the battle.
 */
#include "game/display/page/pop/GameStartPage.h"

#include "game/display/Screen.h"
#include "game/display/object/QuestLogPop.h"
#include "game/logic/BattleLogic.h"
#include "platform/base/Resources.h"

namespace gorvane {
namespace {

constexpr int DELAY_POP_IN = 12;
constexpr int DELAY_POP_OUT = 12;
constexpr int READING_FRAMES = 24;
constexpr double STACK_FLOOR = 1350;
constexpr double STACK_STEP = 200 + 20;

}  // namespace

const ClipClass<GameStartPage> GAME_START_PAGE("GameStartPage");

GameStartPage::GameStartPage()
    : Page("GameStartPage"), pop_(std::make_shared<QuestLogPop>()), pop2_(std::make_shared<QuestLogPop>()) {
    onTap("", &GameStartPage::onBattle);
}

void GameStartPage::pageIn() {
    // BattlePage reads this flag when the replay ends, to choose where to go.
    TempData::game_start = true;
    lock_ = true;
    movie_.play();
}

void GameStartPage::startBattle() {
    const char* document = L::l == "en" ? "battle_xml_en" : "battle_xml";
    BattleLogic::battleLoaded(Xml::parse(readFile(applicationPath(cat("resource/data/", document, ".xml"))).value()));
}

void GameStartPage::playMsg() {
    playBubble(*pop_, L::g("UI_TEXT.PAGE_START.TEXT_MENT01"), STACK_FLOOR, {this, &GameStartPage::playMsg2});
}

void GameStartPage::playMsg2() {
    const auto unlock = [this] {
        lock_ = false;
        show("mc_prompt");
    };
    // The first bubble rests at 1350 - 220 = 1130 by now, so the second, stacked on its y, ends at
    // 910.
    playBubble(*pop2_, L::g("UI_TEXT.PAGE_START.TEXT_MENT02"), pop_->y, {this, unlock});
    pop_->alpha = 0.5;
    pop_->bringToFront();
}

void GameStartPage::playBubble(QuestLogPop& bubble, const std::string& message, double floor, Callback<> placed) {
    bubble.setMsg(message);
    bubble.moveTo(10, 300);
    addChild(bubble.shared_from_this());
    Tween::from(bubble, DELAY_POP_IN).x(1000);
    // The delay counts from the same moment as the slide-in, so the bubble stands still for 24 -
    // 12 = 12 frames before it moves.
    Tween::to(bubble, DELAY_POP_OUT).y(floor - STACK_STEP).delay(READING_FRAMES).onComplete(std::move(placed));
}

void GameStartPage::onBattle() {
    // The page still takes taps while it fades out.
    if (!std::exchange(lock_, true)) startBattle();
}

}  // namespace gorvane
