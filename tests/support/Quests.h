#pragma once

#include "game/logic/QuestLogic.h"

namespace gorvane {

/// The quests are the client's and outlive a test: a test that receives some takes them away again with this.
inline void forgetQuests() {
    QuestLogic::quest_list.clear();
    QuestLogic::quest_map.clear();
}

}  // namespace gorvane
