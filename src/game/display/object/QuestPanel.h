#pragma once

#include <array>

#include "platform/clips/Clip.h"

namespace gorvane {

class Quest;

/// The town's two rows for the most pressing quests.
class QuestPanel : public Clip {
public:
    QuestPanel();

    void update();

private:
    void showRow(std::size_t index);

    std::array<std::shared_ptr<Quest>, 2> quests_;
};

}  // namespace gorvane
