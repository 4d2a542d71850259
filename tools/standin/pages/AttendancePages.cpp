/*
 * Gives one stamp a day and the reward that goes with it, moving through the attendance rows of
 * the world in order and starting again after the last. The count of stamps, not the date, chooses
 * the reward. The player's element carries the same count and whether a stamp is due today.
 */
#include <chrono>
#include <string>
#include <vector>

#include "standin/pages/Page.h"

namespace standin {
namespace {

constexpr int VETERAN_STAMPS = 7;

/// The calendar is a cycle of visits, so a missed day loses nothing.
struct Attendance {
    static constexpr const char* KEY = "attendance";

    int stamps = 0;
    /// The day of the last stamp, since the epoch.
    int last_day = 0;

    STANDIN_SAVED(Attendance, stamps, last_day)
};

struct Month {
    explicit Month(const Context& ctx) {
        // The state counts days since the epoch; the calendar types turn that into a year and
        // month.
        const std::chrono::year_month_day date(std::chrono::sys_days(std::chrono::days(ctx.today())));
        year = static_cast<int>(date.year());
        month = static_cast<int>(static_cast<unsigned>(date.month()));
    }

    int year, month;
};

void stamp(Context& ctx, Attendance& attendance) {
    const std::vector<Row>& days = World::rows("attendance");
    // Wraps after the last row: with 28 rows, 0 leads to 1 and 28 leads back to 1. The world must
    // have at least one row, or the division fails.
    attendance.stamps = attendance.stamps % static_cast<int>(days.size()) + 1;
    attendance.last_day = ctx.today();
    grant(ctx, days.at(attendance.stamps - 1).text("reward"));
}

void attend(Context& ctx) {
    Attendance& attendance = ctx.section<Attendance>();
    // A second visit on the same day grants nothing but still gets the full list.
    if (attendance.last_day < ctx.today()) stamp(ctx, attendance);
    const Month now(ctx);
    const Xml list = ctx.answer.add("attendance_list");
    for (const Row& day : World::rows("attendance")) {
        list.add("attendance", {{"year", now.year}, {"month", now.month}, {"day", day.integer("day")}})
            .set("reward", shownReward(day.text(day.has("shown") ? "shown" : "reward")));
    }
    writePlayer(ctx);
}

void writeAttendance(Context& ctx, Xml player) {
    const Attendance& attendance = ctx.section<Attendance>();
    const Month now(ctx);
    // Written like a date, with the count of stamps in place of the day: seven stamps in May 2000
    // give 20000507.
    const int date = now.year * 10'000 + now.month * 100 + attendance.stamps;
    // Without a stamp there is no such date, so the field is empty.
    player.set("attendance", attendance.stamps > 0 ? std::to_string(date) : "");
    player.set("can_attendance", attendance.last_day < ctx.today());
}

/// The veteran's next stamp is tomorrow's, so that its town opens without a dialog.
void seed(Context& ctx, bool veteran) {
    ctx.section<Attendance>() = veteran ? Attendance{VETERAN_STAMPS, ctx.today()} : Attendance{};
}

}  // namespace

void addAttendancePages(Site& site) {
    site.on_seed.push_back(seed);
    site.on_player.push_back(writeAttendance);
    site.page("player/doAttendance", {}, attend);
}

}  // namespace standin
