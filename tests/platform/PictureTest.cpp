#include <chrono>
#include <thread>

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
        std::optional<PictureSize> size;
        bool decodes;
    } cases[] = {
        {png, PictureSize{30, 20}, true},
        {jpeg, PictureSize{30, 20}, true},
        {blackPng(2048, 2048), PictureSize{2048, 2048}, true},
        {blackPng(8192, 512), PictureSize{8192, 512}, true},
        {blackPng(2049, 2048), PictureSize{2049, 2048}, false},
        {blackPng(8193, 1), PictureSize{8193, 1}, false},
        {blackPng(20000, 20000), PictureSize{20000, 20000}, false},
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
    for (const auto& [bytes, size, decodes] : cases) {
        SCOPED_TRACE(testing::PrintToString(bytes.substr(0, 24)));
        EXPECT_EQ(Picture::measure(bytes), size);
        const DrawingPtr picture = Picture::decode(bytes);
        EXPECT_EQ(picture != nullptr, decodes);
        if (picture) {
            EXPECT_EQ(picture->bounds().w, size->width);
        }
    }
}

struct Asker : Lifetime {
    std::vector<DrawingPtr> got;
};

TEST(PictureDecoder, AnswersInALaterEventInTheOrderOfAsking) {
    const std::string small = BitmapData(3, 2).encode(ImageFormat::png);
    const std::string large = blackPng(2048, 2048);
    Asker asker;
    const ScopedSwitch by_hand = PictureDecoder::deliverManually();
    for (const std::string& bytes : {large, small, std::string("<html>")}) {
        PictureDecoder::decode(bytes, {&asker, [&](const DrawingPtr& picture) { asker.got.push_back(picture); }});
    }
    {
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

TEST(PictureDecoder, PostsItsAnswersToTheLoopOnItsOwn) {
    DrawingPtr got;
    PictureDecoder::decode(blackPng(2048, 2048), [&](const DrawingPtr& picture) { got = picture; });
    EXPECT_EQ(got, nullptr) << "not in the event that asked";
    for (int waited = 0; !got && waited < 10'000; ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Loop::advanceTo(Loop::now());
    }
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->bounds().h, 2048);
}

}  // namespace
}  // namespace gorvane
