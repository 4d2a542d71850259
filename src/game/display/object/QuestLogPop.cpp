/*
 * Fills a bubble in one of two looks. Both public setters go through fill, which keeps the frame
 * and log_height in step, so whoever stacks bubbles can rely on that height.
 */
#include "game/display/object/QuestLogPop.h"

#include "platform/data/Xml.h"

namespace gorvane {

QuestLogPop::QuestLogPop() : Clip("QuestLogPop") {
    touchable = false;
}

void QuestLogPop::setData(const Xml& line, int end_mark) {
    // Any "t" other than "n" counts as speech, a missing one included.
    fill(line.attribute("t") == "n" ? NARRATION : SPEECH, line.text(), end_mark);
}

void QuestLogPop::setMsg(const std::string& message, int end_mark) {
    fill(NARRATION, message, end_mark);
}

void QuestLogPop::fill(Look look, const std::string& message, int end_mark) {
    gotoAndStop(look.frame);
    log_height = look.height;
    end_check = end_mark;
    setText("text_message", message);
}

}  // namespace gorvane
