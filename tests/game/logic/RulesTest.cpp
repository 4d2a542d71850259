/*
 * Checks two small sets of rules: how numbers and durations are padded into clock text, and when a
 * client's version passes against the server's.
 */
#include <gtest/gtest.h>

#include "game/common/data/ClockText.h"
#include "game/logic/GameServer.h"
#include "game/logic/TownLogic.h"

namespace gorvane {
namespace {

TEST(ClockText, FillsEachPartToTwoDigits) {
    const std::pair<int, const char*> parts[] = {{0, "00"}, {7, "07"}, {10, "10"}, {100, "100"}, {-3, "0-3"}};
    // Two digits are a minimum and not a cut: 100 stays whole.
    for (const auto& [number, text] : parts) EXPECT_EQ(TownLogic::TwoDigitInt(number), text);

    EXPECT_EQ(clockText(7199), "01:59:59");
    EXPECT_EQ(clockText(360'000), "100:00:00");
    EXPECT_EQ(minutesText(59), "00:59");
    EXPECT_EQ(minutesText(6000), "100:00");
}

TEST(VersionCheck, ComparesThreePartsAsNumbersAndThenAsTexts) {
    for (const char* server : {"1.0.1", "1.0", "", "0.9.9", "1.0.1.7", "x"}) {
        EXPECT_TRUE(GameServer::checkVersion("1.0.1", server)) << server;
    }
    for (const char* server : {"1.0.2", "1.1.0", "2", "01.0.1"}) {
        EXPECT_FALSE(GameServer::checkVersion("1.0.1", server)) << server;
    }
    // Ten is more than nine, although "10" sorts before "9" as text.
    EXPECT_TRUE(GameServer::checkVersion("1.10.0", "1.9.0"));
}

}  // namespace
}  // namespace gorvane
