/*
 * Keeps the town's two quest rows filled from the sorted quest list. update chooses the quests and
 * stores them in quests_, from which showRow draws and the tap handlers open the quest page.
 */
#include "game/display/object/QuestPanel.h"

#include "game/data/model/Quest.h"
#include "game/display/Screen.h"
#include "game/display/object/QuestMarks.h"
#include "game/logic/QuestLogic.h"

namespace gorvane {

const ClipClass<QuestPanel> QUEST_PANEL("QuestPanel");

QuestPanel::QuestPanel() : Clip("QuestPanel") {
    for (std::size_t index = 0; index < quests_.size(); ++index) {
        // Captures the index rather than the quest, so a handler set up once opens whatever the
        // row holds when it is tapped.
        onTap(cat("item", index + 1), [this, index] {
            TempData::open_quest = quests_[index];
            PageControl::load("quest");
        });
    }
}

void QuestPanel::update() {
    QuestLogic::sortForDisplay();
    // Emptied first, so a row that gets no quest this time hides.
    quests_ = {};
    // A lone quest stands in the lower row, where the tutorial's pointer expects it.
    std::size_t next = QuestLogic::quest_list.size() == 1 ? 1 : 0;
    for (const auto& quest : QuestLogic::quest_list) {
        // Takes the first unfinished groups in sorted order: of three, the first two fill the rows
        // and the third is left out.
        if (next < quests_.size() && quest->group_state != Quest::GSTATE_COMPLETE) quests_[next++] = quest;
    }
    for (std::size_t index = 0; index < quests_.size(); ++index) showRow(index);
}

void QuestPanel::showRow(std::size_t index) {
    Clip& row = clip(cat("item", index + 1));
    row.visible = quests_[index] != nullptr;
    // An empty row has no quest to read from.
    if (!row.visible) return;
    const Quest& quest = *quests_[index];
    row.setText("text_title", quest.group_type == "Normal" ? "" : cat("[", quest.group_name, "] "), quest.name);
    row.show("btn_scroll", quest.group_type == "Daily");
    row.show("btn_book", quest.group_type != "Daily");
    showQuestState(row, quest);
}

}  // namespace gorvane
