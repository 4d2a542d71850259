/*
 * Shows the bubbles waiting in QuestLogic::pop_list, taking one from the front for each step.
 * pageIn() starts with an empty stack; after that a tap leads through playNext() to addLog(), and
 * the lock holds off further taps until the new bubble has slid in. When the queue is empty,
 * playNext() schedules the unloading of the page.
 */
#include "game/display/page/pop/QuestPopPage.h"

#include "game/GameMain.h"
#include "game/display/Screen.h"
#include "game/display/object/QuestLogPop.h"
#include "game/logic/QuestLogic.h"

namespace gorvane {
namespace {

constexpr int DELAY_POP_IN = 12;
constexpr int DELAY_POP_OUT = 12;
constexpr int DELAY_POP_REMOVE = 5;
constexpr std::size_t DISPLAY_LOG_COUNT = 6;

constexpr Point CURRENT_PLACE{10, 300};
constexpr double OFF_STAGE_X = 1000;
constexpr double STACK_FLOOR = 1350;
constexpr double STACK_GAP = 20;

}  // namespace

const ClipClass<QuestPopPage> QUEST_POP_PAGE("QuestPopPage");

QuestPopPage::QuestPopPage() : Page("QuestPopPage") {
    onTap("", &QuestPopPage::advanceOnTap);
}

void QuestPopPage::pageIn() {
    GameMain::m->tutorial->visible = false;
    for (const auto& bubble : displayed_) bubble->removeFromParent();
    displayed_.clear();
    playNext();
}

void QuestPopPage::pageOut() {
    // Otherwise a pending step could still unlock or unload the page after it has been left.
    next_step_.cancel();
    GameMain::m->tutorial->visible = true;
    QuestLogic::quest_pop_show = false;
}

void QuestPopPage::advanceOnTap() {
    if (lock) return;
    // back() needs a bubble: playNext() sets the lock, and only the timer in addLog(), which has
    // just added one, lifts it.
    if (const int group_id = displayed_.back()->end_check; group_id > 0) QuestLogic::checkIntro(group_id);
    playNext();
}

void QuestPopPage::playNext() {
    lock = true;
    if (displayed_.size() >= DISPLAY_LOG_COUNT) dropOldest();
    restack();

    auto& queue = QuestLogic::pop_list;
    if (queue.empty()) {
        // The lock stays set, so a tap can't start another step while the page waits to close.
        next_step_ = after(DELAY_POP_OUT, [this] { PageControl::unload(*this); });
        return;
    }
    addLog(queue.front());
    queue.erase(queue.begin());
}

void QuestPopPage::dropOldest() {
    QuestLogPop& oldest = *displayed_.front();
    Tween::to(oldest, DELAY_POP_REMOVE).alpha(0).onComplete({&oldest, &QuestLogPop::removeFromParent});
    displayed_.pop_front();
}

// Stacks upwards from the floor, the oldest lowest: with heights of 100 and 80 they go to 1230 and
// 1130.
void QuestPopPage::restack() {
    double top = STACK_FLOOR;
    for (const auto& bubble : displayed_) {
        top -= bubble->log_height + STACK_GAP;
        Tween::to(*bubble, DELAY_POP_OUT).y(top);
    }
}

void QuestPopPage::addLog(std::shared_ptr<QuestLogPop> bubble) {
    addChild(bubble);
    bubble->moveTo(CURRENT_PLACE.x, CURRENT_PLACE.y);
    // Walks from newest to oldest, so the oldest ends up in front.
    for (auto older = displayed_.rbegin(); older != displayed_.rend(); ++older) {
        (*older)->alpha = 0.5;
        (*older)->bringToFront();
    }
    Tween::from(*bubble, DELAY_POP_IN).x(OFF_STAGE_X);
    displayed_.push_back(std::move(bubble));
    next_step_ = after(DELAY_POP_IN, [this] { lock = false; });
}

}  // namespace gorvane
