/*
 * Sets the marks and icons that tell a quest's state. showQuestHead covers the title and the group
 * as a whole, and leaves the step's marks to showQuestState while the group is in progress.
 */
#include "game/display/object/QuestMarks.h"

#include "game/data/model/Quest.h"
#include "platform/clips/Clip.h"

namespace gorvane {

void showQuestState(Clip& clip, const Quest& quest) {
    const bool ready = quest.seq_state == Quest::STATE_READY;
    // The mark shows in two states only, on frame 2 when ready and on frame 1 before acceptance.
    clip.show("mark", ready || quest.seq_state == Quest::STATE_PREACCEPT);
    clip.setFrame("mark", ready ? 2 : 1);
    clip.show("mc_progress", quest.running());
}

void showQuestHead(Clip& clip, const Quest& quest) {
    const bool plain = quest.group_type == "Normal" || quest.group_name.empty();
    clip.setText("text_name", plain ? "" : cat("[", quest.group_name, "] "), quest.name);

    const bool finished = quest.group_state != Quest::GSTATE_PROGRESS;
    const bool daily = quest.group_type == "Daily";
    // The two flags pick exactly one of the four icons, so a reused clip keeps none from its last
    // quest.
    clip.show("btn_head", !finished && !daily);
    clip.show("btn_scroll", !finished && daily);
    clip.show("btn_head2", finished && !daily);
    clip.show("btn_scroll2", finished && daily);
    clip.show("complete", finished);
    if (!finished) return showQuestState(clip, quest);
    clip.hide("mark");
    clip.hide("mc_progress");
}

}  // namespace gorvane
