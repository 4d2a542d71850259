#pragma once

#include "game/display/object/QuestReward.h"

namespace gorvane {

/// The reward slot of the quest card.
class QuestPopReward : public QuestReward {
public:
    QuestPopReward() : QuestReward("QuestPopReward") {}
};

}  // namespace gorvane
