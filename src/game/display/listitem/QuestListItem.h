#pragma once

#include "platform/clips/Clip.h"

namespace gorvane {

class Quest;

/// One quest group in the list. A tap opens its card, unless the group is finished.
class QuestListItem : public Clip {
public:
    QuestListItem();

    void update(std::shared_ptr<Quest> shown_quest);

private:
    void openCard();

    std::shared_ptr<Quest> quest;
};

}  // namespace gorvane
