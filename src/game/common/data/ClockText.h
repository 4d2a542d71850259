#pragma once

#include <string>

namespace gorvane {

/// A countdown as "01:02:03".
std::string clockText(int seconds);
/// A countdown from the minutes down, as "62:03".
std::string minutesText(int seconds);
/// The same for a wait that is under an hour: 60 minutes or more show as 00.
std::string shortWaitText(int seconds);
/// The local time of day of an instant, as "13:02:03".
std::string timeOfDayText(double epoch_seconds);

}  // namespace gorvane
