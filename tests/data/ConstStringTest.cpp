/*
 * Checks the local time format, the refused words and the legal texts, without the DataTest
 * fixture.
 */
#include "data/DataTest.h"
#include "game/data/define/ConstString.h"

namespace gorvane {
namespace {

TEST(ConstStrings, TimesAreLocalAndPadded) {
    // POSIX counts the offset westward, so KST-9 is nine hours ahead of UTC: 22:05 on 8 January
    // becomes 07:05 on the 9th. The C library takes the new zone up with tzset.
    setenv("TZ", "KST-9", 1);
    tzset();
    EXPECT_EQ(ConstString::getFormattedTime(1420754700), "2015/01/09 (07:05)");
    EXPECT_EQ(ConstString::getFormattedTime(1451573940), "2015/12/31 (23:59)");
}

TEST(ConstStrings, WordsAreRefusedAnywhereAndCaseMatters) {
    EXPECT_TRUE(ConstString::restrict_nick().matches("theGMguy"));
    EXPECT_TRUE(ConstString::restrict_nick().matches("나는제우스다"));
    EXPECT_FALSE(ConstString::restrict_nick().matches("pygmy"));
    EXPECT_TRUE(ConstString::restrict_word().matches("bullshitter"));
    EXPECT_FALSE(ConstString::restrict_word().matches("Hail, Athena!"));
}

TEST(ConstStrings, BlankLinesAndCommentsAreNoWords) {
    EXPECT_FALSE(WordPattern::fromLines("").matches("anything"));
    // The one word left is a.b without its blanks, and its dot stands for itself.
    const WordPattern pattern = WordPattern::fromLines("# note\r\n\r\n a.b \r\n");
    EXPECT_TRUE(pattern.matches("xa.by"));
    EXPECT_FALSE(pattern.matches("axb # note"));
}

TEST(ConstStrings, TheLegalTextsShipWithTheGame) {
    EXPECT_THAT(ConstString::agreement1(), testing::StartsWith("개인정보"));
    EXPECT_THAT(ConstString::agreement2(), testing::HasSubstr("제1조"));
}

}  // namespace
}  // namespace gorvane
