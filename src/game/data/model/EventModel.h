#pragma once

#include <string>

#include "quernkit/data/Bean.h"

namespace gorvane {

/// The time-limited event, as it stood at login.
class EventModel : public Bean {
public:
    bool isRunning() const { return id > 0; }

    int id = declareNode("id", &id);
    int remain = declareNode("remain", &remain);
    std::string notice = declareNode("notice", &notice, Written::body);
    std::string coin_reward = declareNode("coin_reward", &coin_reward);
};

}  // namespace gorvane
