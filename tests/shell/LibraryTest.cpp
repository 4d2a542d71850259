/*
 * Pins down the exact results of the small client helpers: number and date formats, the string
 * table, trimming, device ids, touch gates, the log and countdowns. Most tests compare a table of
 * inputs with their expected texts. Those that depend on time set the epoch or move it with
 * wait(). Settings such as the language and the log's output are shared beyond a test, so the
 * tests that change them put them back.
 */
#include "game/common/data/RemainTimer.h"
#include "platform/base/Random.h"
#include "quernkit/localization/L.h"
#include "quernkit/log/Logger.h"
#include "quernkit/misc/TouchTimer.h"
#include "quernkit/misc/Uid.h"
#include "quernkit/utils/DateTime.h"
#include "quernkit/utils/Numeric.h"
#include "quernkit/utils/StringUtil.h"
#include "shell/ShellTest.h"

namespace gorvane {
namespace {

using ClientLibrary = ShellTest;

TEST_F(ClientLibrary, FormatsAmounts) {
    // Fractions are cut, so 12.9 gives 12. The minus sign takes no part in the grouping: -100 gets
    // no comma.
    const std::pair<double, const char*> whole[] = {
        {0, "0"},     {999, "999"},   {1000, "1,000"},      {1000005, "1,000,005"},
        {12.9, "12"}, {-100, "-100"}, {-123456, "-123,456"}};
    for (const auto& [value, text] : whole) EXPECT_EQ(Numeric::commaInt(value), text);

    // One decimal is always shown. Cutting after it would turn 2.2999999 into 2.2, and 114.9995
    // into 114.9; both must be rounded up instead.
    const std::pair<double, const char*> tenths[] = {{0, "0.0"},         {7, "7.0"},          {12.35, "12.3"},
                                                     {2.2999999, "2.3"}, {114.9995, "115.0"}, {1234.5, "1,234.5"}};
    for (const auto& [value, text] : tenths) EXPECT_EQ(Numeric::commaIntPoint(value), text);

    // Numerals cover 1 to 3999, and values outside that range come back as plain digits.
    const std::pair<int, const char*> numerals[] = {
        {1, "I"},   {2, "II"},         {3, "III"},          {4, "IV"}, {9, "IX"},  {14, "XIV"},
        {40, "XL"}, {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}, {0, "0"},  {-3, "-3"}, {4000, "4000"}};
    for (const auto& [value, text] : numerals) EXPECT_EQ(Numeric::roman(value), text);
}

TEST(StringTable, SplitsAtTabsAndFillsMarkersInTurn) {
    // Kept so that the last line can restore it for the tests that follow.
    const std::string language = L::l;
    // Tabs separate the entries, and the first blank in each ends its key. The pair `r stands for
    // a line break.
    L::setL("xx",
            "A.B.EMPTY \tA.B.LINES one`rtwo`rthree\tA.B.ARGS $1 and $1, $2\tA.B.NESTED $1 $3\t"
            "no_blank_here\tA.B.TWICE first\tA.B.TWICE second\tA.B.END ends\n");
    EXPECT_EQ(L::g("A.B.EMPTY"), "");
    EXPECT_EQ(L::g("A.B.LINES"), "one\ntwo\nthree");
    // An argument fills one marker, so the second $1 stays as it is.
    EXPECT_EQ(L::g("A.B.ARGS", "x"), "x and $1, $2");
    EXPECT_EQ(L::g("A.B.ARGS", "x", 2, "ignored"), "x and $1, 2");
    // Filled in turn: "$1 $3" becomes "$2 $3", then "y $3", then "y z".
    EXPECT_EQ(L::g("A.B.NESTED", "$2", "y", "z"), "y z") << "a marker brought in by an argument is filled too";
    // An entry without a blank is filed under the empty key.
    EXPECT_EQ(L::g(""), "no_blank_here");
    EXPECT_EQ(L::g("A.B.TWICE"), "second");
    EXPECT_EQ(L::g("A.B.END"), "ends\n");

    L::l = "zz";
    EXPECT_EQ(L::g("A.B.LINES"), "") << "a language without a table has no texts";
    L::l = language;
}

TEST_F(ClientLibrary, DiceReachBothEndsAndNoFurther) {
    std::set<int> seen;
    // With four possible values, 500 rolls miss one of them with a negligible chance.
    for (int i = 0; i < 500; ++i) seen.insert(Numeric::random(-1, 2));
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
}

TEST_F(ClientLibrary, TrimsEveryLine) {
    // Lines left empty by the trimming disappear, and so does a break at the end.
    const std::pair<const char*, const char*> cases[] = {
        {"  Name \t", "Name"}, {"|a  b|", "|a  b|"}, {"a \n   \n\tb\n", "a\nb"}, {" \r\n\f", ""}, {"", ""}};
    for (const auto& [typed, trimmed] : cases) EXPECT_EQ(StringUtil::trim(typed), trimmed);
}

TEST_F(ClientLibrary, DeviceIdsHoldTheTimeAndIgnoreTheSeed) {
    // The id ends in the low 32 bits of this time, 0000BEEF, followed by four more digits; the
    // higher part of the time is not in it.
    Loop::setEpoch(0x14A'0000'BEEF);
    Random::seed(1);
    const std::string id = Uid::createUID();
    EXPECT_THAT(id, MatchesRegex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-0000BEEF[0-9A-F]{4}"));
    // The same seed must not bring the same id back, or two devices could share one.
    Random::seed(1);
    EXPECT_NE(Uid::createUID(), id);
}

TEST_F(ClientLibrary, DatesAreLocalAndUnpadded) {
    ::setenv("TZ", "KST-9", 1);
    // In a zone nine hours ahead of UTC this is five in the morning of the 14th, so the day must
    // differ from the one in the name. The month is written as 1, not 01.
    constexpr double JANUARY_13_2015_AT_20_UTC = 1'421'179'200'000;
    EXPECT_EQ(DateTime::getDateString(JANUARY_13_2015_AT_20_UTC, "-"), "2015-1-14");
}

TEST_F(ClientLibrary, AGateOpensOnlyAfterItsExpiry) {
    Loop::setEpoch(1000);
    EXPECT_TRUE(TouchTimer::check("mail", 500));
    EXPECT_TRUE(TouchTimer::check("other", 500));
    // The gate was passed at 1000 for 500 ms. At exactly 1500 it is still shut, and at 1501 it
    // opens. The refused check in between does not start the period anew.
    wait(500);
    EXPECT_FALSE(TouchTimer::check("mail", 500));
    wait(1);
    EXPECT_TRUE(TouchTimer::check("mail", 500));
    TouchTimer::expire("mail");
    EXPECT_TRUE(TouchTimer::check("mail"));
}

TEST_F(ClientLibrary, LogsByLevelToTheChosenOutput) {
    // The log's settings are the client's, and outlive the test.
    struct PutBack {
        int level = Logger::logging_level;
        std::string output = Logger::output;
        ~PutBack() {
            Logger::logging_level = level;
            Logger::output = output;
            // The function set below refers to a local of the test, so it must not stay installed
            // after it.
            Logger::func(nullptr);
        }
    } const put_back;
    Logger::logging_level = Logger::WARN;
    Logger::info("dropped");
    Logger::warn("kept", 3, true);
    std::string sunk;
    Logger::func([&](const std::string& message) { sunk = message; });
    Logger::output = "function";
    Logger::error("sunk");
    // Arguments are joined by tabs. The info line fell below the level, and the error went to the
    // function instead of the log.
    EXPECT_EQ(log, "kept\t3\ttrue\n");
    EXPECT_EQ(sunk, "sunk");
}

TEST_F(ClientLibrary, CountdownsShareOneTick) {
    RemainTimer first, second, started_by_first;
    std::string heard;
    first.complete.register_([&] {
        // Runs in the middle of a tick, and the countdown started here is stepped in that same
        // tick: it goes 9, 8, 7 over the three seconds.
        heard += "complete ";
        started_by_first.setCount(10);
    });
    first.register_([&] { heard += cat("step", first.count); });
    first.setCount(1);
    second.setCount(5);
    wait(3000);
    // Completion is announced before the step, with the count already at 0.
    EXPECT_EQ(heard, "complete step0");
    EXPECT_EQ(second.count, 2);
    EXPECT_EQ(started_by_first.count, 7);

    second.complete.register_([] { ADD_FAILURE() << "a stopped countdown completed"; });
    second.setCount(5);
    wait(1000);
    EXPECT_EQ(second.count, 4);
    // Setting zero stops a countdown without completing it, unlike counting down to zero.
    second.setCount(0);
    wait(9000);
    EXPECT_EQ(second.count, 0);
    EXPECT_FALSE(second.is_tick);
}

TEST_F(ClientLibrary, ACountdownMayBeDroppedByItsOwnCompletion) {
    auto doomed = std::make_unique<RemainTimer>();
    // Destroys the timer from inside its own signal. The tick must not touch it again, so the step
    // that normally follows completion is never sent.
    doomed->complete.register_([&] { doomed.reset(); });
    doomed->register_([] { ADD_FAILURE() << "a dead countdown stepped"; });
    doomed->setCount(1);
    wait(2000);
    EXPECT_EQ(doomed, nullptr);
}

}  // namespace
}  // namespace gorvane
