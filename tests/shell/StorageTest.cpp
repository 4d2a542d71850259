#include <csignal>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/Driver.h"
#include "game/Setting.h"
#include "game/control/OptionControl.h"
#include "platform/base/Resources.h"
#include "platform/data/Json.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/PrivateFiles.h"
#include "quernkit/localization/L.h"
#include "shell/ShellTest.h"

namespace gorvane {
namespace {

namespace fs = std::filesystem;

class Storage : public ShellTest {
protected:
    // One level below the test's own folder, so that a test can put files beside the data and try
    // to reach them.
    Storage() { PrivateFiles::setFolder(folder + "/data"); }
};

TEST_F(Storage, FilesAreTheOwnersAloneAndStayInTheFolder) {
    ASSERT_TRUE(PrivateFiles::write("res/icon/15", "a longer first content"));
    // Shorter than the first content, so a write that did not replace the whole file would leave a
    // tail behind.
    ASSERT_TRUE(PrivateFiles::write("res/icon/15", "second"));
    EXPECT_EQ(PrivateFiles::read("res/icon/15"), "second");

    int entries = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Masks out the owner's bits. Any bit left over would let the group or others in.
        EXPECT_EQ(entry.status().permissions() & ~fs::perms::owner_all, fs::perms::none) << entry;
        ++entries;
    }
    EXPECT_EQ(entries, 4) << "three folders and the file, and no draft";

    writeFile("outside", "secret");
    // Two paths climb out, the second by way of an existing folder. Then come an absolute path, an
    // empty one and one that names a folder, not a file.
    for (const char* path : {"../outside", "res/../../outside", "/outside", "", "res/icon"}) {
        EXPECT_FALSE(PrivateFiles::read(path)) << path;
        EXPECT_FALSE(PrivateFiles::write(path, "x")) << path;
    }
}

TEST_F(Storage, TheDeviceIdAndTheSwitchesOutlastTheRun) {
    // Saved before init, so it must not reach the disk: ignored reads as unset below.
    OptionControl::save("ignored", true);
    OptionControl::init();
    EXPECT_TRUE(OptionControl::efx_on() && OptionControl::bgm_on());
    const std::string id = OptionControl::getUid1();
    OptionControl::toggleBgm();
    OptionControl::save("note", "\"quoted\" 한글\n");

    const KeyValueStore next_run("gorvane");
    EXPECT_EQ(next_run.text("uid1"), id);
    EXPECT_EQ(OptionControl::getUid1(), id);
    // The fallback is true, so false can only come from the file.
    EXPECT_FALSE(next_run.flag("bgm", true));
    EXPECT_FALSE(next_run.flag("ignored"));
    EXPECT_EQ(next_run.text("note"), "\"quoted\" 한글\n");
}

TEST_F(Storage, AClientKilledWhileItWritesLosesNothing) {
    OptionControl::init();
    const std::string id = OptionControl::getUid1();
    OptionControl::toggleBgm();
    // Large, so that writing takes long enough for a kill to fall into it.
    const std::string picture(200'000, 'p');

    // The wait before the kill grows from 500 to 500 + 300 * 39 = 12,200 microseconds, which
    // spreads the kills over different moments of the writing.
    for (int round = 0; round < 40; ++round) {
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        // The child never leaves this loop and so never reaches the checks below. Only the kill
        // ends it.
        while (writer == 0) {
            OptionControl::toggleEfx();
            PrivateFiles::write("res/hero_big/7", picture);
        }
        ::usleep(500 + 300 * round);
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);

        const KeyValueStore next_run("gorvane");
        // The id and the music switch were stored before the fork and must survive each kill. The
        // effects switch may stand either way and is not checked.
        ASSERT_EQ(next_run.text("uid1"), id);
        ASSERT_FALSE(next_run.flag("bgm", true));
        // A picture may be missing if the kill came before the first write was done, but a partial
        // one must never be seen.
        ASSERT_EQ(PrivateFiles::read("res/hero_big/7").value_or(picture).size(), picture.size());
    }
}

TEST_F(Storage, ADamagedStoreIsSetAsideAndNeverOverwritten) {
    // The first is cut off in the middle. The second is valid JSON but no object, and counts as
    // damaged as well.
    for (const char* damaged : {R"({"uid1": "AB)", "[]"}) {
        writeFile("data/gorvane.json", damaged);
        // Opening sets the damaged file aside under the next free name, and set then writes a new
        // store.
        KeyValueStore("gorvane").set("efx", false);
    }
    EXPECT_EQ(PrivateFiles::read("gorvane.json.damaged"), R"({"uid1": "AB)");
    EXPECT_EQ(PrivateFiles::read("gorvane.json.damaged2"), "[]");
    EXPECT_FALSE(KeyValueStore("gorvane").flag("efx", true));
}

TEST_F(Storage, EitherFileIsEnoughForThePreciousKeysAndMendsTheOther) {
    // A new store each time, so that every call reads the files again. The list names the keys
    // that are also kept in the copy.
    const auto store = [] { return KeyValueStore("gorvane", {"uid1"}); };
    ASSERT_TRUE(store().set("uid1", "AB-12"));
    const std::string data = folder + "/data/";
    const auto replaceByAFolder = [&](const std::string& file) {
        fs::remove(data + file);
        // The inner folder keeps this one from being empty, so a plain remove cannot clear it
        // away.
        fs::create_directories(data + file + "/inside");
    };
    // These run in order on the same two files. Each harm hits one file only and counts on the
    // other having been mended by the round before.
    const std::pair<const char*, std::function<void()>> harms[] = {
        {"half a store", [&] { writeFile("data/gorvane.json", R"({"uid1": "AB)"); }},
        {"a folder for the store", [&] { replaceByAFolder("gorvane.json"); }},
        {"no store", [&] { fs::remove(data + "gorvane.json"); }},
        {"a store too large to be honest", [&] { fs::resize_file(data + "gorvane.json", 8ULL << 30); }},
        {"a damaged copy", [&] { writeFile("data/gorvane.copy.json", "\xff"); }},
        {"a folder for the copy", [&] { replaceByAFolder("gorvane.copy.json"); }},
        {"no copy", [&] { fs::remove(data + "gorvane.copy.json"); }},
    };
    for (const auto& [name, harm] : harms) {
        harm();
        // Reading alone must do the mending: nothing is set between the harm and the look at both
        // files.
        EXPECT_EQ(store().text("uid1"), "AB-12") << name;
        for (const char* file : {"gorvane.json", "gorvane.copy.json"}) {
            EXPECT_EQ(Json::parse(PrivateFiles::read(file).value_or("")).text("uid1"), "AB-12") << name << ": " << file;
        }
    }
    EXPECT_EQ(PrivateFiles::read("gorvane.json.damaged"), R"({"uid1": "AB)") << "what was damaged is kept";
    // The first harm took the plain name and the folder the next one. It was moved with its
    // contents, not deleted.
    EXPECT_TRUE(fs::is_directory(data + "gorvane.json.damaged2/inside"));
}

TEST(DeviceId, ThatCannotBeKeptIsToldOfOnce) {
    // The process id keeps test runs that share the temporary folder apart.
    const std::string file = testing::TempDir() + cat("gorvane-no-folder-", ::getpid());
    std::ofstream(file) << "a file where the data folder should be";
    {
        // The stand-in keeps nothing, and could not either.
        standin::Server server({.account = "veteran"});
        // The data folder would lie below a regular file, so it cannot be created.
        Driver client({.launch = {.server = server.url(), .services = "local", .data_dir = file + "/data"}});
        client.expect("SimplePopup");
        EXPECT_EQ(client.textOf("text_message"), L::g("UI_TEXT.PAGE_TITLE.UID_UNSAVED"));
        for (const Sight& sight : Sight::all()) EXPECT_FALSE(sight.clipped) << sight.path;
        client.back();
        client.expect("FramePage");
        // Gives a second notice time to show up after the first has been closed.
        client.frames(48);
        EXPECT_THAT(client.popups(), Not(testing::Contains("SimplePopup")));
        EXPECT_THAT(Loop::faults(), IsEmpty());
    }
    fs::remove(file);
}

/// Starts the real client in a process of its own on that data folder, to be let in by the stand-in.
pid_t startAClient(const std::string& server, const std::string& data, const std::string& script) {
    const std::string program = applicationPath("gorvane-drive");
    std::vector<std::string> arguments = {program, "--server", server, "--services", "local", "--data", data, script};
    std::vector<char*> argv;
    // These pointers lead into the strings of arguments, which must not change until the spawn is
    // done. posix_spawn finds the end of the list by the null pointer.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t client = -1;
    EXPECT_EQ(::posix_spawn(&client, program.c_str(), &quiet, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&quiet);
    return client;
}

TEST_F(Storage, TwoClientsThatStartForTheFirstTimeAtOnceAgreeOnOneDeviceId) {
    standin::Server server({.account = "new"});
    const std::string script = writeFile("script", "expect IntroPage\n");
    for (int round = 0; round < 24; ++round) {
        // A fresh folder per round, so both clients find no id and have to make one.
        const std::string data = cat(folder, "/round", round);
        // Both are started before either is waited for, or there would be no race.
        const pid_t clients[] = {startAClient(server.url(), data, script), startAClient(server.url(), data, script)};
        for (const pid_t client : clients) {
            int status = -1;
            ::waitpid(client, &status, 0);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
        }
        const auto logins = server.received("auth/DeviceLogin2");
        // The server keeps the logins of all rounds, 8 after the fourth, so this round's are the
        // last two.
        ASSERT_EQ(logins.size(), 2 * (round + 1));
        PrivateFiles::setFolder(data);
        const std::string kept = KeyValueStore("gorvane", {"uid1"}).text("uid1");
        EXPECT_EQ(logins.rbegin()[0].param("uid1"), kept) << "round " << round;
        EXPECT_EQ(logins.rbegin()[1].param("uid1"), kept) << "round " << round;
    }
}

TEST_F(Storage, ANewDeviceIdMadeBecauseBothFilesWereDamagedIsToldOfOnce) {
    // With both files unreadable no id can be recovered. The client makes a new one and says so,
    // in other words than when an id cannot be kept.
    writeFile("data/gorvane.json", R"({"uid1": "AB)");
    writeFile("data/gorvane.copy.json", "\xff");
    standin::Server server({.account = "new"});
    Driver client({.launch = {.server = server.url(), .services = "local", .data_dir = folder + "/data"}});
    client.expect("SimplePopup");
    EXPECT_EQ(client.textOf("text_message"), L::g("UI_TEXT.PAGE_TITLE.UID_REPLACED"));
    for (const Sight& sight : Sight::all()) EXPECT_FALSE(sight.clipped) << sight.path;
    client.back();
    client.frames(48);
    EXPECT_THAT(client.popups(), Not(testing::Contains("SimplePopup")));
    // The id the server was given must be the one on disk, or the next run would log in as someone
    // else.
    EXPECT_EQ(KeyValueStore("gorvane", {"uid1"}).text("uid1"),
              server.received("auth/DeviceLogin2").back().param("uid1"));
}

TEST_F(Storage, AConfigurationReplacesWhatItNamesAndRefusesWhatItCannotMean) {
    Setting::load(applicationPath("resource/data/settings.json"));
    // Loaded on top of the full settings: only the two named values change, and the support
    // address stays. A number is taken as its text.
    Setting::load(writeFile("own.json", R"({"TAPJOY_KEY": "abc-def", "DEV_UID2": 1234})"));
    EXPECT_EQ(Setting::TAPJOY_KEY, "abc-def");
    EXPECT_EQ(Setting::DEV_UID2, "1234");
    EXPECT_THAT(Setting::SUPPORT_MAIL, HasSubstr("@"));

    // A misspelt name is refused, not skipped, so the mistake cannot go unnoticed.
    EXPECT_THROW(Setting::load(writeFile("typo.json", R"({"TAPJOY_KY": ""})")), std::runtime_error);
    EXPECT_THROW(Setting::load(writeFile("junk.json", "TAPJOY_KEY=1")), std::runtime_error);
    EXPECT_THROW(Setting::load(folder + "/absent.json"), std::runtime_error);
}

TEST(Json, TellsAbsentFromEmptyAndRefusesJunk) {
    const Json json = Json::parse(R"({"empty": "", "nothing": null, "number": 900})");
    EXPECT_EQ(json.text("empty"), "");
    EXPECT_EQ(json.text("number"), "900");
    // Null reads like an absent member, while an empty string is a value.
    EXPECT_EQ(json.text("nothing"), std::nullopt);
    // Going deeper into a number gives nothing and does not throw.
    EXPECT_EQ(json.member("number").text("deeper"), std::nullopt);

    // Nothing at all, two values in a row, and 50,000 nested arrays. The last is well-formed but
    // refused for its depth.
    for (const std::string& junk : {std::string(), cat("{} {}"), std::string(50'000, '[') + std::string(50'000, ']')}) {
        EXPECT_FALSE(Json::parse(junk));
    }
}

}  // namespace
}  // namespace gorvane
