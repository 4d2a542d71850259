#pragma once

#include "game/common/display/RowList.h"
#include "game/display/Page.h"
#include "game/display/listitem/QuestListItem.h"

namespace gorvane {

/// The list of the player's quests, the most pressing first.
class QuestPage : public Page {
public:
    QuestPage();

    /// Also opens the card of the quest that the town has chosen.
    void pageIn() override;
    void questUpdated();
    /// Lets go of the records of a list that has been replaced.
    void resetListitem() { rows_.clear(); }

private:
    RowList<QuestListItem> rows_{child("list")};
};

}  // namespace gorvane
