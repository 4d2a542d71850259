#pragma once

#include "platform/clips/Clip.h"

namespace gorvane {

class Xml;

/// One bubble of narration or speech.
class QuestLogPop : public Clip {
public:
    QuestLogPop();

    /// `end_mark` is the quest group whose intro this bubble ends, or 0.
    void setData(const Xml& line, int end_mark = 0);
    void setMsg(const std::string& message, int end_mark = 0);
};

}  // namespace gorvane
