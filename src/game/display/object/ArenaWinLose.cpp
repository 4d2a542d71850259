/*
 * Chooses a shield row by the loss limit; setGrade picks its mark from the frame that setData
 * left.
 */
#include "game/display/object/ArenaWinLose.h"

#include "platform/display/ClipLibrary.h"

namespace gorvane {

const ClipClass<ArenaWinLose> ARENA_WIN_LOSE("ArenaWinLose");

void ArenaWinLose::setData(int goal) {
    // A limit of 3 gives frame 1, 4 or 5 frame 2, and 6 or more frame 3.
    gotoAndStop(1 + (goal > 3) + (goal > 5));
}

void ArenaWinLose::setGrade(int lose) {
    constexpr const char* MARKS[] = {"mc_defeat_mark3", "mc_defeat_mark5", "mc_defeat_mark10"};
    setFrame(MARKS[currentFrame() - 1], toInt(lose + 1.0));
}

}  // namespace gorvane
