/*
 * Shows a quest's heading and opens its card from either the head or the scroll. Both paths
 * dereference the stored quest, so update has to come before the first tap.
 */
#include "game/display/listitem/QuestListItem.h"

#include "game/display/Screen.h"
#include "game/display/object/QuestMarks.h"
#include "game/display/page/bg/QuestPage.h"
#include "game/display/popup/Questpopup.h"

namespace gorvane {

QuestListItem::QuestListItem() : Clip("QuestListItem") {
    onTap("btn_head", &QuestListItem::openCard);
    onTap("btn_scroll", &QuestListItem::openCard);
}

void QuestListItem::update(std::shared_ptr<Quest> shown_quest) {
    quest = std::move(shown_quest);
    showQuestHead(*this, *quest);
}

void QuestListItem::openCard() {
    PopupControl::open<Questpopup>(*quest);
    // The quest page is notified after the popup has been opened with the quest.
    PageControl::call("quest", &QuestPage::questUpdated);
}

}  // namespace gorvane
