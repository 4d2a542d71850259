#pragma once

#include <string>
#include <string_view>

namespace gorvane {

/// The device's clock and calendar.
class DateTime {
public:
    /// An instant in the device's time zone. Months and days count from 1.
    struct Local {
        int year = 1970, month = 1, day = 1;
        int hour = 0, minute = 0, second = 0;
    };

    /// Whole milliseconds since the epoch.
    static double getTime();
    static int getTimeSec();

    static Local local(double epoch_ms);

    /// Year, month and day without padding: "2015-1-14".
    static std::string getDateString(double epoch_ms, std::string_view separator);
};

}  // namespace gorvane
