/*
 * Draws the quest list on entry and on each change from QuestLogic::quest_updater, and on entry
 * opens the popup for TempData::open_quest if one is set.
 */
#include "game/display/page/bg/QuestPage.h"

#include "game/display/Screen.h"
#include "game/display/popup/Questpopup.h"
#include "game/logic/QuestLogic.h"
#include "game/logic/TutorialLogic.h"

namespace gorvane {

const ClipClass<QuestPage> QUEST_PAGE("QuestPage");

QuestPage::QuestPage() : Page("QuestPage") {
    listenOnStage(QuestLogic::quest_updater, &QuestPage::questUpdated);
}

void QuestPage::pageIn() {
    questUpdated();
    if (TempData::open_quest) PopupControl::open<Questpopup>(*TempData::open_quest);
}

void QuestPage::questUpdated() {
    TutorialLogic::checkQuest();
    // Sorts the shared list itself, so it has to come before the rows are drawn.
    QuestLogic::sortForDisplay();
    rows_.show(QuestLogic::quest_list, &QuestListItem::update);
}

}  // namespace gorvane
