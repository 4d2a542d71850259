// What a hostile server or a bad disk can send the client, each met by the real client from a start with a device id
// it has kept. Each case must leave the client alive, never hold the loop for long, keep its memory, answer the next
// tap and keep the device id. Each prints its figures in a line that begins "hostile:", the honest tour's beside them.

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <sys/resource.h>
#include <time.h>

#include "game/control/LoadingControl.h"
#include "game/control/PageControl.h"
#include "platform/display/Stage.h"
#include "platform/net/Http.h"
#include "platform/render/Renderer.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/PrivateFiles.h"
#include "robust/Trial.h"

namespace gorvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* DEVICE_ID = "0F6C3B1E-2D4A-4C7B-9E51-7A20D3C8B964";
constexpr double SCALE = 0.5;
#if defined(__SANITIZE_ADDRESS__)
// The sanitizers make each instruction several times slower, and their bookkeeping is resident too.
constexpr double SLOWER = 4;
constexpr bool SANITIZED = true;
#else
constexpr double SLOWER = 1;
constexpr bool SANITIZED = false;
#endif
constexpr double LONGEST_EVENT_MS = 100 * SLOWER;
constexpr double MOST_RESIDENT_MB = 300 * SLOWER;

/// Shorter than the client's own, so that a trickle meets it within the test.
constexpr auto DEADLINE = 3s;

/// One thing that a hostile server sends, or a bad disk does.
struct Hostility {
    std::string name;
    /// Harms the data folder, which holds the device's store, before the client starts.
    std::function<void(const fs::path& folder)> harm_folder = {};
    /// Changes what the server sends, before the client's first request.
    std::function<void(standin::Server&)> serve = {};
    /// What the player does once in the town to meet it; what comes at login is met by the start alone.
    std::function<void(Game&)> meet = {};
};

void PrintTo(const Hostility& hostility, std::ostream* out) {
    *out << hostility.name;
}

/// A page that a tap sends, its answer trickled 2.5 bytes a second: never silent for long, never done.
void trickle(standin::Server& server) {
    server.intercept("player/RankList", [](standin::Reply& reply) { reply.trickle_ms = 400; });
}

void openTheRanking(Game& game) {
    game.press("btn_level");
    EXPECT_EQ(game.dismiss(), "The server did not answer in time.");
}

/// Visits every page that needs nothing selected, as a player who looks around does.
void tour(Game& game) {
    for (const char* key : LONE_PAGES) {
        game.run([key] { PageControl::load(key); });
        game.frames(24);
    }
    game.run([] { PageControl::load("town"); });
}

/// Half a store, as a power cut in the middle of an unsafe write leaves it.
void damageTheStore(const fs::path& folder) {
    std::ofstream(folder / "gorvane.json", std::ios::trunc) << "{\n  \"bgm\": false,\n  \"ui\xff";
}

/// As a careless backup tool or a user's own hand may leave it.
void putAFolderInPlaceOfTheStore(const fs::path& folder) {
    fs::remove(folder / "gorvane.json");
    fs::create_directories(folder / "gorvane.json" / "inside");
}

const Hostility HOSTILITIES[] = {
    {.name = "an honest tour", .meet = &tour},
    {.name = "a trickle under the silence limit", .serve = &trickle, .meet = &openTheRanking},
    {.name = "a damaged store", .harm_folder = &damageTheStore},
    {.name = "a folder in place of the store", .harm_folder = &putAFolderInPlaceOfTheStore},
    // Web pages.

    // Pictures.
};

std::string nameOf(const testing::TestParamInfo<Hostility>& info) {
    std::string name;
    for (const char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

double threadMs() {
    timespec time{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// The most this process has held since the last reset, in megabytes.
double peakResidentMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

void resetPeakResident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// Draws every frame, as the window does, and keeps the longest that an event or a drawing took.
class Watch : public Lifetime {
public:
    Watch() { Loop::onFrame().register_({this, &Watch::draw}); }

    double longestEventMs() {
        longest_event_ms_ = std::max(longest_event_ms_, Loop::takeLongestEventMs());
        return longest_event_ms_;
    }
    double longestDrawingMs() const { return longest_drawing_ms_; }

private:
    void draw() {
        const double start = threadMs();
        renderer_.render(Stage::root());
        longest_drawing_ms_ = std::max(longest_drawing_ms_, threadMs() - start);
    }

    Renderer renderer_{SCALE};
    double longest_event_ms_ = 0;
    double longest_drawing_ms_ = 0;
};

/// As the client opens it.
KeyValueStore keptStore() {
    return KeyValueStore("gorvane", {"uid1"});
}

class Hostile : public testing::TestWithParam<Hostility> {
protected:
    Hostile() {
        // A bomb that gets through must not take the machine with it; the sanitizers need the address space.
        if (!SANITIZED) {
            const rlimit most{4UL << 30, 4UL << 30};
            ::setrlimit(RLIMIT_AS, &most);
        }
        fs::create_directories(folder_);
        PrivateFiles::setFolder(folder_);
        EXPECT_TRUE(keptStore().set("uid1", DEVICE_ID));
        PrivateFiles::setFolder("");
        Http::setDeadline(DEADLINE);
    }
    ~Hostile() override { fs::remove_all(folder_); }

    const fs::path folder_ = testing::TempDir() + cat("gorvane-hostile-", ::getpid());
};

/// Closes whatever a case has left up, then opens the heroes' hall and closes it again.
void tapOn(Game& game) {
    while (game.sees("WebView")) game.tap("WebView/btn_close");
    while (!game.popups().empty()) game.back();
    if (!PageControl::isShown("town")) game.run([] { PageControl::load("town"); });
    game.press("btn_hero");
    EXPECT_THAT(game.popups(), testing::ElementsAre("HeroHallPopup")) << "the tap on the heroes' tab does nothing";
    game.back();
    EXPECT_THAT(game.popups(), testing::IsEmpty());
    EXPECT_FALSE(LoadingControl::isLoading());
}

TEST_P(Hostile, LeavesTheClientWhole) {
    const Hostility& hostility = GetParam();
    if (hostility.harm_folder) hostility.harm_folder(folder_);
    resetPeakResident();
    {
        Watch watch;
        Game game({.data_dir = folder_, .prepare = hostility.serve});
        // The start loads the art, as it does in every case, before anything comes from the server.
        Loop::takeLongestEventMs();
        game.enter();
        if (hostility.meet) hostility.meet(game);
        tapOn(game);
        game.frames(24);

        EXPECT_THAT(Loop::faults(), testing::IsEmpty());
        EXPECT_EQ(game.sent("auth/DeviceLogin2").param("uid1"), DEVICE_ID);
        EXPECT_LT(watch.longestEventMs(), LONGEST_EVENT_MS);
        EXPECT_LT(watch.longestDrawingMs(), LONGEST_EVENT_MS);
        EXPECT_LT(peakResidentMb(), MOST_RESIDENT_MB);
        std::printf("hostile: %-40s longest event %6.1f ms, longest drawing %6.1f ms, peak resident %5.0f MB\n",
                    hostility.name.c_str(), watch.longestEventMs(), watch.longestDrawingMs(), peakResidentMb());
    }
    PrivateFiles::setFolder(folder_);
    EXPECT_EQ(keptStore().text("uid1"), DEVICE_ID) << "the next start has another device id";
}

INSTANTIATE_TEST_SUITE_P(Robust, Hostile, testing::ValuesIn(HOSTILITIES), nameOf);

}  // namespace
}  // namespace gorvane
