/*
 * Turns seconds into clock texts by whole-number division, with minutesText as the shared last
 * part.
 */
#include "game/common/data/ClockText.h"

#include "game/logic/TownLogic.h"
#include "platform/base/Strings.h"
#include "quernkit/utils/DateTime.h"

namespace gorvane {

std::string clockText(int seconds) {
    // 3723 gives 1 hour and a rest of 123, which minutesText turns into 02:03.
    return cat(TownLogic::TwoDigitInt(seconds / 3600), ":", minutesText(seconds % 3600));
}

std::string minutesText(int seconds) {
    return cat(TownLogic::TwoDigitInt(seconds / 60), ":", TownLogic::TwoDigitInt(seconds % 60));
}

std::string shortWaitText(int seconds) {
    // 3599 gives 59:59, but 3723 keeps only its 3 seconds and gives 00:03.
    return minutesText(seconds < 3600 ? seconds : seconds % 60);
}

std::string timeOfDayText(double epoch_seconds) {
    const DateTime::Local time = DateTime::local(epoch_seconds * 1000);
    return clockText((time.hour * 60 + time.minute) * 60 + time.second);
}

}  // namespace gorvane
