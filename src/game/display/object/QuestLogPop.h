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

    /// The height that it takes in a stack of bubbles.
    int log_height = 0;
    int end_check = 0;

private:
    struct Look {
        int frame;
        int height;
    };
    static constexpr Look NARRATION{1, 200};
    static constexpr Look SPEECH{2, 122};

    void fill(Look look, const std::string& message, int end_mark);
};

}  // namespace gorvane
