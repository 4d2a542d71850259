/*
 * Checks the order in which ImageResource looks for a picture: in memory, then in its file under
 * res/icon, then on the server. Each test scripts an answer or plants a file, asks for names, and
 * counts callbacks in `got` and downloads in server.asked(). A callback that has come before
 * settle() means the picture was in memory, as files and downloads deliver while settling. Calling
 * init again empties the memory but leaves the files.
 */
#include "game/common/InterFileControl.h"
#include "game/common/data/ImageResource.h"
#include "platform/render/PictureDecoder.h"
#include "platform/storage/PrivateFiles.h"
#include "shell/ScriptedServer.h"
#include "shell/ShellTest.h"
#include "support/HostilePictures.h"

namespace gorvane {
namespace {

class ImageCache : public ShellTest {
protected:
    // The body runs once the members below exist, so the server already has its address.
    ImageCache() {
        PrivateFiles::setFolder(folder);
        InterFileControl::initForClient({});
        ImageResource::init(server.url());
    }
    /// The pictures kept in memory count against what all pictures may hold, in whatever test comes next.
    ~ImageCache() override { ImageResource::init(""); }

    void request(const std::string& name, const std::string& extension = "png") {
        ImageResource::request(
            "icon", name, [this](const BitmapPtr& picture) { got.push_back(picture); }, extension);
    }
    void load(const std::string& name) {
        request(name);
        ScriptedServer::settle();
    }

    ScriptedServer server;
    const std::string png = BitmapData(3, 2).encode(ImageFormat::png);
    // One entry for each callback. A failed load calls nobody, so the size counts the successes.
    std::vector<BitmapPtr> got;
};

TEST_F(ImageCache, APictureIsDownloadedOnceAndThenComesFromMemoryOrItsFile) {
    server.answer("/icon/15.png", {png});
    // Asked twice before anything settles: both callbacks share one download and get the same
    // bitmap.
    request("15");
    load("15");
    ASSERT_EQ(got.size(), 2U);
    EXPECT_EQ(got[0], got[1]);
    EXPECT_EQ(got[0]->width(), 3);
    EXPECT_EQ(PrivateFiles::read("res/icon/15"), png);

    request("15", "jpg");
    EXPECT_EQ(got.size(), 3U) << "at once, whatever the extension";

    // Forgets what is in memory, so the next load has to use the file; the count of requests stays
    // at one.
    ImageResource::init(server.url());
    load("15");
    EXPECT_EQ(got.size(), 4U);
    EXPECT_EQ(server.asked().size(), 1U);
}

TEST_F(ImageCache, AFailedLoadAnswersNobodyAndIsTriedAgain) {
    // A good body with status 404, text that is no picture, a body that breaks off, and two
    // pictures whose sizes are refused. All use the same name, so a failure that was remembered
    // would spoil the good answer at the end.
    const ScriptedServer::Answer failures[] = {
        {png, 404}, {"no picture"}, {.body = png, .cut = true}, {pngClaiming(60000, 60000)}, {blackPng(8192, 8192)}};
    for (const auto& failure : failures) {
        server.answer("/icon/1.png", failure);
        load("1");
        EXPECT_THAT(got, IsEmpty());
        EXPECT_FALSE(PrivateFiles::exists("res/icon/1"));
    }
    server.answer("/icon/1.png", {png});
    load("1");
    EXPECT_EQ(got.size(), 1U);
}

TEST_F(ImageCache, ABrokenFileIsFetchedAgainAndAFailedWriteStillShowsThePicture) {
    writeFile("res/icon/1", png.substr(0, png.size() / 2));
    // Makes a folder where the file of picture 2 should go, so that writing it fails.
    writeFile("res/icon/2/in the way", "");
    for (const char* name : {"1", "2"}) {
        server.answer(cat("/icon/", name, ".png"), {png});
        load(name);
    }
    EXPECT_EQ(got.size(), 2U);
    EXPECT_EQ(PrivateFiles::read("res/icon/1"), png);
}

TEST_F(ImageCache, AFileThatGivesNoPictureIsDeleted) {
    const std::string files[] = {png.substr(0, png.size() / 2), blackPng(8192, 8192), pngClaiming(60000, 60000)};
    for (const std::string& file : files) {
        writeFile("res/icon/1", file);
        // The server has nothing either, so a file found afterwards could only be the bad one.
        server.answer("/icon/1.png", {"", 404});
        load("1");
        EXPECT_FALSE(PrivateFiles::exists("res/icon/1"));
    }
    EXPECT_THAT(got, IsEmpty());
}

TEST_F(ImageCache, KeepsThePicturesMostRecentlyAskedForUpToItsBytes) {
    // A quarter of what the cache keeps.
    const std::string large = blackPng(2048, 2048);
    for (const char* name : {"1", "2", "3", "4", "5"}) {
        server.answer(cat("/icon/", name, ".png"), {large});
        // Asking for 1 again makes 2 the oldest. When the fifth arrives, with room for four, 2 is
        // the one to go. That request also accounts for the sixth callback.
        if (*name == '5') request("1");
        load(name);
    }
    ASSERT_EQ(got.size(), 6U);
    request("1");
    EXPECT_EQ(got.size(), 7U) << "the first was asked for again before the fifth came";
    request("2");
    EXPECT_EQ(got.size(), 7U) << "so the second was dropped";
    ScriptedServer::settle();
    EXPECT_EQ(got.size(), 8U);
    EXPECT_EQ(server.asked().size(), 5U) << "from its file";
}

TEST_F(ImageCache, ADecodeThatNobodyWaitsForIsDroppedAndItsFileKept) {
    writeFile("res/icon/1", png);
    // The listener is bound to a screen that dies when this lambda returns, before the decoded
    // picture can be delivered.
    const auto askAndLeave = [] {
        const struct Screen : Lifetime {
        } screen;
        ImageResource::request("icon", "1", {&screen, [] { ADD_FAILURE() << "its screen has gone"; }});
    };
    askAndLeave();
    ScriptedServer::settle();
    // A picture in memory would be delivered within this call, so an empty `got` shows that it was
    // not kept.
    request("1");
    EXPECT_THAT(got, IsEmpty()) << "the dropped picture is not kept in memory";
    ScriptedServer::settle();
    EXPECT_EQ(got.size(), 1U);

    // Asked for again after the decoder has found that nobody waits, before it answers.
    ImageResource::init(server.url());
    askAndLeave();
    EXPECT_EQ(PictureDecoder::pending(), 1) << "where the decoder looks for those that nobody waits for";
    request("1");
    ScriptedServer::settle();
    EXPECT_EQ(got.size(), 2U);
    EXPECT_THAT(server.asked(), IsEmpty()) << "each came from its file";
    EXPECT_TRUE(PrivateFiles::exists("res/icon/1"));
}

TEST_F(ImageCache, ANameCannotLeaveItsFolderOrChangeTheAddress) {
    writeFile("res/secret", png);
    // None of these may reach the file planted outside the icon folder, and they are refused
    // without asking the server.
    for (const char* name : {"../secret", "..", "", "a\\b"}) load(name);
    EXPECT_THAT(got, IsEmpty());
    EXPECT_THAT(server.asked(), IsEmpty());

    load("a b?c#");
    // Characters with a meaning in an address are escaped, so the question mark and hash stay part
    // of the name.
    EXPECT_EQ(server.asked().at(0).target, "/icon/a%20b%3Fc%23.png");
}

}  // namespace
}  // namespace gorvane
