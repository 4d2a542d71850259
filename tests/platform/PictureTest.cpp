/*
 * Tests how encoded bytes are measured and decoded into pictures, first directly, then through a
 * queue that answers callbacks. The direct tests pin the size limits and the memory bound that the
 * pictures alive share. Two of the queue tests hold a switch for manual delivery, so requests pile
 * up until deliver() answers them; the last leaves delivery alone and runs the loop until its
 * answer arrives.
 */
#include <chrono>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/Lifetime.h"
#include "platform/display/Bitmap.h"
#include "platform/loop/Loop.h"
#include "platform/render/PictureDecoder.h"
#include "support/HostilePictures.h"

namespace gorvane {
namespace {

TEST(Picture, IsMeasuredByItsHeaderAndRefusedBeforeDecodingWhenTooLarge) {
    const std::string png = BitmapData(30, 20).encode(ImageFormat::png);
    const std::string jpeg = BitmapData(30, 20).encode(ImageFormat::jpeg);
    // Each of the large ones would take gigabytes and many seconds to decode.
    const struct {
        std::string bytes;
        // The size that the header claims, or nullopt where none can be read. It says nothing
        // about decoding: 0 by 10 is reported, yet refused.
        std::optional<PictureSize> size;
        // Area and sides are limited apart: 2048 x 2048 and 8192 x 512 are both 4,194,304 pixels
        // and pass, 2049 x 2048 has 2,048 more and fails, and 8193 x 1 fails on its side alone.
        bool decodes;
    } cases[] = {
        {png, PictureSize{30, 20}, true},
        {jpeg, PictureSize{30, 20}, true},
        {blackPng(2048, 2048), PictureSize{2048, 2048}, true},
        {blackPng(8192, 512), PictureSize{8192, 512}, true},
        {blackPng(2049, 2048), PictureSize{2049, 2048}, false},
        {blackPng(8193, 1), PictureSize{8193, 1}, false},
        {blackPng(20000, 20000), PictureSize{20000, 20000}, false},
        // Each scan of a progressive JPEG costs a pass over the whole picture: these have 64 and 65.
        {progressiveJpeg(2048, 63), PictureSize{2048, 2048}, true},
        {progressiveJpeg(2048, 64), PictureSize{2048, 2048}, false},
        {pngClaiming(60000, 60000), PictureSize{60000, 60000}, false},
        {pngClaiming(0, 10), PictureSize{0, 10}, false},
        {pngClaiming(0x7FFFFFFF, 0x7FFFFFFF), PictureSize{0x7FFFFFFF, 0x7FFFFFFF}, false},
        {jpegClaiming(60000, 60000), PictureSize{60000, 60000}, false},
        {jpegClaiming(30, 0), PictureSize{30, 0}, false},
        {png.substr(0, 23), std::nullopt, false},
        {jpeg.substr(0, jpeg.find("\xFF\xC0") + 8), std::nullopt, false},
        {"\xFF\xD8\xFF\xDA", std::nullopt, false},
        {"\xFF\xD8\xFF\xE0\xFF\xFF", std::nullopt, false},
        {"<html>", std::nullopt, false},
    };
    // The two cut headers stop one byte short of a size: a PNG's height ends with byte 24 and 23
    // are kept, a JPEG's width ends with the ninth byte from its frame marker and 8 are kept.
    for (const auto& [bytes, size, decodes] : cases) {
        SCOPED_TRACE(testing::PrintToString(bytes.substr(0, 24)));
        EXPECT_EQ(Picture::measure(bytes), size);
        const DrawingPtr picture = Picture::decode(bytes);
        EXPECT_EQ(picture != nullptr, decodes);
        if (picture) {
            EXPECT_EQ(picture->bounds().w, size->width);
        }
    }
    // These bytes decoded above, so a null here comes from the flag, set before decoding starts.
    const std::atomic<bool> dropped = true;
    EXPECT_EQ(Picture::decode(png, &dropped), nullptr) << "the decoder's reading runs dry once nobody waits";
}

TEST(Picture, KeepsFewerPixelsOnceAllThePicturesAliveHoldTheirBound) {
    const std::string large = blackPng(2048, 2048);
    constexpr std::size_t DECODED = 2048UL * 2048 * 4;
    const std::size_t before = Picture::heldBytes();
    // A quarter of a large one first, so that the room left comes to be less than a large one takes.
    std::vector<DrawingPtr> alive{Picture::decode(blackPng(1024, 1024))};
    // Ends at the first refusal, or at 40 pictures if none comes.
    for (DrawingPtr picture; alive.size() < 40 && (picture = Picture::decode(large));) {
        EXPECT_EQ(picture->bounds().w, 2048) << "a picture keeps the size that it claims";
        alive.push_back(picture);
    }
    ASSERT_LT(alive.size(), 40U) << "there is always room";
    const std::size_t held = Picture::heldBytes() - before;
    EXPECT_GE(held, 5 * DECODED) << "the first are kept whole";
    EXPECT_LE(held, 6 * DECODED);
    // At least eight alive means the quarter and seven large ones. Whole, they would take 7.25
    // times DECODED, above the 6 just allowed, so some must hold fewer pixels.
    EXPECT_GT(alive.size(), 7U) << "the later ones are shrunk before they are refused";
    alive.clear();
    EXPECT_EQ(Picture::heldBytes(), before);
}

struct Asker : Lifetime {
    std::vector<DrawingPtr> got;
};

TEST(PictureDecoder, AnswersInALaterEventInTheOrderOfAsking) {
    const std::string small = BitmapData(3, 2).encode(ImageFormat::png);
    const std::string large = blackPng(2048, 2048);
    Asker asker;
    const ScopedSwitch by_hand = PictureDecoder::deliverManually();
    // The large one is asked for first, so answering in order of finishing could put the small one
    // ahead of it.
    for (const std::string& bytes : {large, small, std::string("<html>")}) {
        PictureDecoder::decode(bytes, {&asker, [&](const DrawingPtr& picture) { asker.got.push_back(picture); }});
    }
    {
        // Gone at the closing brace, before delivery: its request still counts among the four
        // pending, but its callback must not run.
        Asker lapsed;
        PictureDecoder::decode(small, {&lapsed, [&] { ADD_FAILURE() << "its asker is gone"; }});
    }
    EXPECT_EQ(PictureDecoder::pending(), 4);
    EXPECT_TRUE(asker.got.empty());

    PictureDecoder::deliver();
    ASSERT_EQ(asker.got.size(), 3U);
    EXPECT_EQ(asker.got[0]->bounds().w, 2048);
    EXPECT_EQ(asker.got[1]->bounds().w, 3);
    EXPECT_EQ(asker.got[2], nullptr);
    EXPECT_EQ(PictureDecoder::pending(), 0);
}

TEST(PictureDecoder, DropsWhatNobodyWaitsForAndAnswersItWithNothing) {
    const std::string small = BitmapData(3, 2).encode(ImageFormat::png);
    const ScopedSwitch by_hand = PictureDecoder::deliverManually();
    bool waited = true;
    std::vector<DrawingPtr> got;
    PictureDecoder::decode(
        small, [&](const DrawingPtr& picture) { got.push_back(picture); }, [&] { return waited; });
    PictureDecoder::decode(small, [&](const DrawingPtr& picture) { got.push_back(picture); });
    // Changed between asking and delivery, so an answer settled when decode was called would be
    // wrong.
    waited = false;
    PictureDecoder::deliver();
    ASSERT_EQ(got.size(), 2U);
    EXPECT_EQ(got[0], nullptr);
    EXPECT_NE(got[1], nullptr);
}

TEST(PictureDecoder, PostsItsAnswersToTheLoopOnItsOwn) {
    DrawingPtr got;
    PictureDecoder::decode(blackPng(2048, 2048), [&](const DrawingPtr& picture) { got = picture; });
    EXPECT_EQ(got, nullptr) << "not in the event that asked";
    // Up to 10,000 rounds of at least a millisecond each, so a lost answer fails the test instead
    // of hanging it.
    for (int waited = 0; !got && waited < 10'000; ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Loop::advanceTo(Loop::now());
    }
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->bounds().h, 2048);
}

}  // namespace
}  // namespace gorvane
