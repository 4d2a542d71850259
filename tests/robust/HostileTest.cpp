// What a hostile server or a bad disk can send the client, each met by the real client from a start with a device id
// it has kept. Each case must leave the client alive, never hold the loop for long, keep its memory, answer the next
// tap and keep the device id. Each prints its figures in a line that begins "hostile:", the honest tour's beside them.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <sys/resource.h>
#include <time.h>

#include "game/common/InterDevice.h"
#include "game/control/LoadingControl.h"
#include "game/control/OptionControl.h"
#include "game/control/PageControl.h"
#include "game/data/model/Mail.h"
#include "game/logic/GameServer.h"
#include "game/logic/MailLogic.h"
#include "platform/base/ThreadTime.h"
#include "platform/display/Stage.h"
#include "platform/net/Http.h"
#include "platform/render/BoundedReading.h"
#include "platform/render/Picture.h"
#include "platform/render/PictureDecoder.h"
#include "platform/render/Renderer.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/PrivateFiles.h"
#include "robust/Trial.h"
#include "support/HostilePictures.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define SANITIZED_BUILD 1
// Of the sanitizers' run-time library, whose header the compiler may lack.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace gorvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* DEVICE_ID = "0F6C3B1E-2D4A-4C7B-9E51-7A20D3C8B964";
constexpr double SCALE = 0.5;
#if defined(SANITIZED_BUILD)
constexpr bool SANITIZED = true;
#else
constexpr bool SANITIZED = false;
#endif
/// The longest that an event or a drawing may take in a hostile session, as a multiple of the longest event of an
/// honest session measured in the same run: so the limit follows what the build and the machine make of every event,
/// where what it catches took seconds before.
constexpr double MOST_OF_THE_HONEST_EVENT = 4;
/// Of the decoder's thread for one picture, which stops a picture at its deadline on the same clock. The decoders are
/// not built with the sanitizers.
constexpr double LONGEST_DECODE_MS = 2 * BoundedReading::DEADLINE_MS;
constexpr double MOST_RESIDENT_MB = 300;
constexpr double MB = 1 << 20;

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

std::string repeated(std::string_view text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

/// Serves this as the event page, which opens by itself after the login.
std::function<void(standin::Server&)> eventPage(std::string html) {
    return [html = std::move(html)](standin::Server& server) {
        server.intercept("event/List.html", [html](standin::Reply& reply) { reply.body = html; });
    };
}

/// The words that the web view shows.
std::string webText(const Game& game) {
    Scene scene;
    game.find("WebView/browser").at(0).object->collect(scene, {});
    std::string text;
    for (const SceneItem& item : scene) text += item.drawing->text();
    return text;
}

/// Opens the event page again, finds it cut short, and scrolls it.
void lookAtTheEventPage(Game& game) {
    game.run([] { InterDevice::call_webview.updateWithParam(GameServer::event_page, "", {}); });
    game.runUntil([&] { return webText(game).starts_with("This page is too large to show in full."); },
                  "the notice of a page cut short");
    game.drag({360, 1000}, {360, 300});
}

/// Sends these lines of the whole channel, new to the client, with the chat's next answer that has lines.
std::function<void(standin::Server&)> chatLines(std::vector<std::string> messages) {
    return [messages = std::move(messages)](standin::Server& server) {
        std::string lines;
        int id = 1000000;
        for (const std::string& message : messages) {
            lines += cat("<chat_log><id>", ++id, "</id><type>Entire</type><name>Kleon</name><msg>", escapeHtml(message),
                         "</msg><chat_at>0</chat_at><msg_type>Normal</msg_type></chat_log>");
        }
        server.intercept("chat", [lines](standin::Reply& reply) {
            for (const std::string empty : {"<chat_log_list/>", "<chat_log_list></chat_log_list>"}) {
                reply.body = replaceAll(reply.body, empty, "<chat_log_list>" + lines + "</chat_log_list>");
            }
        });
    };
}

void openTheChat(Game& game) {
    game.run([] { PageControl::load("chat"); });
    game.frames(24);
    EXPECT_TRUE(game.textOf("ChatPage/text_chat").find("Kleon") != std::string::npos) << "the lines are not shown";
    game.press("ChatPage/btn_close");
}

/// Gives every element of those names, in the answers of those pages, this text.
std::function<void(standin::Server&)> plant(std::vector<std::string> pages, std::vector<std::string> elements,
                                            std::string text) {
    return [=](standin::Server& server) {
        for (const std::string& page : pages) {
            server.intercept(page, [elements, text = escapeHtml(text)](standin::Reply& reply) {
                for (const std::string& element : elements) {
                    const std::string open = cat('<', element, '>'), close = cat("</", element, '>');
                    for (std::size_t at = reply.body.find(open); at != std::string::npos;
                         at = reply.body.find(open, at + open.size() + text.size() + close.size())) {
                        const std::size_t end = reply.body.find(close, at);
                        if (end == std::string::npos) break;
                        reply.body.replace(at + open.size(), end - at - open.size(), text);
                    }
                }
            });
        }
    };
}

void readTheFirstLetter(Game& game) {
    game.run([] { PageControl::load("mail"); });
    game.frames(24);
    game.press("MailPage/row1");
    game.frames(24);
    game.back();
}

/// A letter followed by this many acute accents, each stacked on the last.
std::string stackedMarks(int marks) {
    return "a" + repeated("\u0301", marks);
}

/// Serves the event page, and as the picture "/resource/gacha/olympian.png" these bytes.
std::function<void(standin::Server&)> eventPageWithPicture(std::string html, std::string (*make)()) {
    return [html = std::move(html), make](standin::Server& server) {
        eventPage(html)(server);
        server.intercept("resource/gacha/olympian.png",
                         [bytes = make()](standin::Reply& reply) { reply.body = bytes; });
    };
}

/// Opens the event page again, and scrolls it from its top to its end.
void scrollTheEventPage(Game& game) {
    game.run([] { InterDevice::call_webview.updateWithParam(GameServer::event_page, "", {}); });
    game.runUntil([&] { return !webText(game).empty(); }, "the event page");
    for (int i = 0; i < 4; ++i) game.drag({360, 1000}, {360, 300});
}

/// Each in a face of its own: a family, a weight, a size and a slant.
std::string inlineFonts(int count) {
    std::string html;
    for (int i = 0; i < count; ++i) {
        html +=
            cat("<b style=\"font:", i % 2 ? "italic " : "", 100 * (1 + i % 9), ' ', 10 + i % 50, "px f", i, "\">w</b>");
    }
    return html;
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

/// A store of that many bytes of nothing, as a file system that lost its blocks may leave it; it takes no room.
std::function<void(const fs::path&)> aSparseStoreOf(std::uintmax_t bytes) {
    return [bytes](const fs::path& folder) { fs::resize_file(folder / "gorvane.json", bytes); };
}

/// A store that is valid and holds the device id, among far more keys than the game has.
void storeAMillionKeys(const fs::path& folder) {
    std::string json = cat("{\n  \"uid1\": \"", DEVICE_ID, "\"");
    for (int key = 0; key < 1'000'000; ++key) json += cat(",\n  \"key", key, "\": true");
    std::ofstream(folder / "gorvane.json", std::ios::trunc) << json << "\n}\n";
}

/// A change to the store, which is written at once.
void switchTheMusicOff(Game& game) {
    game.press("btn_option");
    game.press("mc_music");
    EXPECT_FALSE(OptionControl::bgm_on());
    game.back();
}

/// A page that a tap sends, refused with a jar's worth of cookies that mean nothing.
void refuseWithJunkCookies(standin::Server& server) {
    server.intercept("player/RankList", [](standin::Reply& reply) {
        reply.status = 500;
        for (int cookie = 0; cookie < 50; ++cookie)
            reply.cookies.push_back(cat("junk", cookie, "=", repeated("j", 32)));
    });
}

/// The next request carries the login's cookie alone.
void openTheRankingTwice(Game& game) {
    for (int time = 0; time < 2; ++time) {
        game.press("btn_level");
        EXPECT_EQ(game.dismiss(), "The server reported an error (HTTP 500).");
    }
    EXPECT_THAT(game.sent("player/RankList").cookie, testing::MatchesRegex("session=[0-9]+"));
}

/// Every chat answer comes with 14.8 MB of lines that the client does not know, inside the answer's limit of 16 MB.
void serveAHugeChatAnswer(standin::Server& server) {
    const std::string history = cat("<history>", repeated("<line><at>1767052800</at></line>", 462'000), "</history>");
    server.intercept("chat", [history](standin::Reply& reply) { reply.body.insert(reply.body.rfind("</"), history); });
}

/// The mail box holds 50,000 mails besides its own.
void serveAFullMailBox(standin::Server& server) {
    std::string mails;
    for (int id = 1'000'000; id < 1'050'000; ++id) {
        mails += cat("<mail><id>", id, "</id><title>Tribute</title><sender>Hermes</sender><summary>A gift</summary>",
                     "<mail_at>1767052800000</mail_at><is_read>0</is_read><reward_type>0</reward_type></mail>");
    }
    server.intercept("mail/MailList", [mails](standin::Reply& reply) {
        reply.body.insert(reply.body.find("<mail_list>") + std::string_view("<mail_list>").size(), mails);
    });
}

/// The newest are shown first.
void openTheMails(Game& game) {
    game.press("mc_mail");
    EXPECT_TRUE(PageControl::isShown("mail"));
    ASSERT_TRUE(MailLogic::mail_list && !MailLogic::mail_list->empty());
    EXPECT_EQ(MailLogic::mail_list->front()->id, 1'049'999);
    game.frames(24);
    game.drag({360, 900}, {360, 300});
    game.frames(24);
    game.back();
}

/// The pictures of the summons page, one an offer.
constexpr const char* OFFER_PICTURES[] = {"olympian", "argonauts", "muster", "levy"};

/// Sends every offer's picture as these bytes.
std::function<void(standin::Server&)> servePictures(std::string (*make)()) {
    return [make](standin::Server& server) {
        const std::string bytes = make();
        for (const char* name : OFFER_PICTURES) {
            server.intercept(cat("resource/gacha/", name, ".png"),
                             [bytes](standin::Reply& reply) { reply.body = bytes; });
        }
    };
}

/// Leaves every offer's picture as these bytes in the picture cache, as an earlier run against that server would.
std::function<void(const fs::path&)> cachePictures(std::string (*make)()) {
    return [make](const fs::path& folder) {
        const std::string bytes = make();
        fs::create_directories(folder / "res/gacha");
        for (const char* name : OFFER_PICTURES) std::ofstream(folder / "res/gacha" / name, std::ios::binary) << bytes;
    };
}

std::string atTheOldLimit() {
    return blackPng(8192, 8192);
}

/// Each picture is asked of the server once, be it there or in the cache.
void openTheSummons(Game& game) {
    game.run([] { PageControl::load("gacha"); });
    game.frames(24);
    for (const char* name : OFFER_PICTURES) EXPECT_EQ(game.countSent(cat("resource/gacha/", name, ".png")), 1) << name;
}

/// The honest pictures have taken the place of those in the cache.
void openTheSummonsAndLookInTheCache(Game& game) {
    openTheSummons(game);
    for (const char* name : OFFER_PICTURES) {
        const auto size = Picture::measure(PrivateFiles::read(cat("res/gacha/", name)).value_or(""));
        EXPECT_TRUE(size && Picture::fits(*size)) << name;
    }
}

/// What the decoder pays for with a pass over all of a picture of the largest size kept, 20,000 times.
std::string emptyScans() {
    return progressiveJpeg(2048, 20000);
}

/// Far more than the equipment that the veteran has.
constexpr int EQUIP_ICONS = 100;

void serveEquipIcons(standin::Server& server) {
    const std::string bytes = blackPng(2048, 2048);
    for (int id = 0; id < EQUIP_ICONS; ++id) {
        server.intercept(cat("resource/equip_icon/", id, ".png"),
                         [bytes](standin::Reply& reply) { reply.body = bytes; });
    }
}

void cacheEquipIcons(const fs::path& folder) {
    const std::string bytes = blackPng(2048, 2048);
    fs::create_directories(folder / "res/equip_icon");
    for (int id = 0; id < EQUIP_ICONS; ++id)
        std::ofstream(folder / "res/equip_icon" / cat(id), std::ios::binary) << bytes;
}

void openTheGear(Game& game) {
    game.run([] { PageControl::load("equip"); });
    game.frames(24);
}

constexpr int PAGE_PICTURES = 64;

/// The event page, with that many pictures that each decode into 16 MB.
void pagePictures(standin::Server& server) {
    std::string html = "<p>pictures</p>";
    for (int i = 0; i < PAGE_PICTURES; ++i) html += cat("<img src='/web/art/Large", i, ".png' width=64 height=64>");
    eventPage(html)(server);
    const std::string bytes = blackPng(2048, 2048);
    for (int i = 0; i < PAGE_PICTURES; ++i) {
        server.intercept(cat("web/art/Large", i, ".png"), [bytes](standin::Reply& reply) {
            reply.status = 200;
            reply.body = bytes;
        });
    }
}

void lookAtThePicturesOfTheEventPage(Game& game) {
    game.run([] { InterDevice::call_webview.updateWithParam(GameServer::event_page, "", {}); });
    game.runUntil([&] { return webText(game).starts_with("pictures"); }, "the page of pictures");
    game.settle();
    game.drag({360, 1000}, {360, 300});
}

const Hostility HOSTILITIES[] = {
    {.name = "an honest tour", .meet = &tour},
    {.name = "a trickle under the silence limit", .serve = &trickle, .meet = &openTheRanking},
    {.name = "a damaged store", .harm_folder = &damageTheStore},
    {.name = "a folder in place of the store", .harm_folder = &putAFolderInPlaceOfTheStore},
    {.name = "a sparse store of 8 GB", .harm_folder = aSparseStoreOf(8ULL << 30)},
    {.name = "a store of 1 GB", .harm_folder = aSparseStoreOf(1ULL << 30)},
    {.name = "a store of 1,000,000 keys", .harm_folder = &storeAMillionKeys, .meet = &switchTheMusicOff},
    {.name = "50 junk cookies with a refusal", .serve = &refuseWithJunkCookies, .meet = &openTheRankingTwice},
    {.name = "a chat answer of 14.8 MB", .serve = &serveAHugeChatAnswer},
    {.name = "50,000 mails", .serve = &serveAFullMailBox, .meet = &openTheMails},
    // Texts from the server.
    {.name = "a chat line of 1 MB without a space", .serve = chatLines({repeated("x", 1 << 20)}), .meet = &openTheChat},
    {.name = "three chat lines of 10,000 stacked marks",
     .serve = chatLines({stackedMarks(10000), stackedMarks(10000), stackedMarks(10000)}),
     .meet = &openTheChat},
    {.name = "a chat line of 1 MB of short words", .serve = chatLines({repeated("ab ", 350000)}), .meet = &openTheChat},
    {.name = "a letter of 64 KB from a sender of 64 KB",
     .serve = plant({"mail/MailList", "mail/MailDetail"}, {"sender", "title", "summary", "detail"},
                    repeated("Dear neighbour, ", 1 << 12)),
     .meet = &readTheFirstLetter},
    // Web pages.
    {.name = "a web page nested 20,000 deep",
     .serve = eventPage(repeated("<div>", 20000) + "deep" + repeated("</div>", 20000)),
     .meet = &lookAtTheEventPage},
    {.name = "a web page of 100,000 unclosed tags",
     .serve = eventPage(repeated("<b><i>", 100000) + "unclosed"),
     .meet = &lookAtTheEventPage},
    {.name = "a web page with a table of 3,000 rows",
     .serve = eventPage(cat("<table border=1>", repeated("<tr><td>row<td>of the<td>table</tr>", 3000), "</table>")),
     .meet = &lookAtTheEventPage},
    {.name = "a web page of ten descendant steps",
     .serve = eventPage(cat("<style>p", repeated(" div", 9), " { color: red }</style>", repeated("<div>", 30), "deep",
                            repeated("</div>", 30))),
     .meet = &lookAtTheEventPage},
    {.name = "a web page of 1,000 fonts", .serve = eventPage(inlineFonts(1000)), .meet = &scrollTheEventPage},
    {.name = "a web page of 30,000 stacked marks",
     .serve = eventPage(cat("<p>", stackedMarks(30000), "</p>")),
     .meet = &scrollTheEventPage},
    {.name = "a web page of 5,000 nested bidi overrides and isolates",
     .serve = eventPage(cat("<p>", repeated("\u202E\u2067", 5000), "ab</p>")),
     .meet = &scrollTheEventPage},
    {.name = "a web page of 60 boxes of a repeated 2048 x 2048 picture",
     .serve = eventPageWithPicture(
         repeated(
             "<div style=\"height:100px;margin:4px;background:url(/resource/gacha/olympian.png) repeat\">box</div>",
             60),
         [] { return blackPng(2048, 2048); }),
     .meet = &scrollTheEventPage},

    // Pictures. The claims are small enough for the address space a case has, so that a decoder that believed them
    // would fill its memory with them rather than fail to get it.
    {.name = "a PNG that claims 20000 x 20000",
     .serve = servePictures([] { return pngClaiming(20000, 20000); }),
     .meet = &openTheSummons},
    {.name = "a JPEG that claims 20000 x 20000",
     .serve = servePictures([] { return jpegClaiming(20000, 20000); }),
     .meet = &openTheSummons},
    {.name = "a decompression bomb of 20000 x 20000",
     .serve = servePictures([] { return blackPng(20000, 20000); }),
     .meet = &openTheSummons},
    {.name = "four pictures at the old limit", .serve = servePictures(&atTheOldLimit), .meet = &openTheSummons},
    {.name = "four pictures at the old limit, cached",
     .harm_folder = cachePictures(&atTheOldLimit),
     .meet = &openTheSummonsAndLookInTheCache},
    {.name = "four pictures of the largest size kept",
     .serve = servePictures([] { return blackPng(2048, 2048); }),
     .meet = &openTheSummons},
    {.name = "four progressive JPEGs of 20,000 empty scans",
     .serve = servePictures(&emptyScans),
     .meet = &openTheSummons},
    {.name = "four progressive JPEGs of 20,000 empty scans, cached",
     .harm_folder = cachePictures(&emptyScans),
     .meet = &openTheSummonsAndLookInTheCache},
    {.name = "equipment icons of the largest size kept", .serve = serveEquipIcons, .meet = &openTheGear},
    {.name = "equipment icons of the largest size kept, cached", .harm_folder = cacheEquipIcons, .meet = &openTheGear},
    {.name = "a web page of 64 pictures of the largest size kept",
     .serve = pagePictures,
     .meet = &lookAtThePicturesOfTheEventPage},
};

std::string nameOf(const testing::TestParamInfo<Hostility>& info) {
    std::string name;
    for (const char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

/// The most this process has held since the start of the case, in megabytes.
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

/// What the heap holds, where the sanitizers know it.
double heapMb() {
#if defined(SANITIZED_BUILD)
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / MB;
#else
    return 0;
#endif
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
    /// The sanitizers keep what was freed, and the shadow of all, resident; with them the heap counts, as the frames
    /// find it.
    double peakMb() const { return SANITIZED ? peak_heap_mb_ : peakResidentMb(); }

private:
    void draw() {
        const double start = threadMs();
        renderer_.render(Stage::root());
        longest_drawing_ms_ = std::max(longest_drawing_ms_, threadMs() - start);
        peak_heap_mb_ = std::max(peak_heap_mb_, heapMb());
    }

    Renderer renderer_{SCALE};
    double longest_event_ms_ = 0;
    double longest_drawing_ms_ = 0;
    double peak_heap_mb_ = 0;
};

/// As the client opens it.
KeyValueStore keptStore() {
    return KeyValueStore("gorvane", {"uid1"});
}

/// A data folder that holds the device id, as every start but the first finds it.
void keepTheDeviceId(const fs::path& folder) {
    fs::create_directories(folder);
    PrivateFiles::setFolder(folder);
    EXPECT_TRUE(keptStore().set("uid1", DEVICE_ID));
    PrivateFiles::setFolder("");
}

/// The processor time of the whole process: the client, its decoder and the stand-in.
double processMs() {
    timespec time{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1e6;
}

constexpr const char* HONEST_START_FOLDER = "GORVANE_HONEST_START_FOLDER";

/// What an honest start on a data folder costs, in a process of its own, as the player who comes back finds it.
struct HonestStart {
    double ms = 0;
    double peak_mb = 0;
    double longest_event_ms = 0;
    double longest_drawing_ms = 0;
    double longest_decode_ms = 0;
};

/// Runs `DISABLED_HonestStart.ToursTheGame` in a new process of this program, on that folder.
HonestStart startHonestly(const fs::path& folder) {
    const std::string command =
        cat(HONEST_START_FOLDER, "='", folder.string(), "' ", fs::read_symlink("/proc/self/exe").string(),
            " --gtest_also_run_disabled_tests --gtest_filter=DISABLED_HonestStart.* 2>&1");
    FILE* child = ::popen(command.c_str(), "r");
    HonestStart start;
    bool measured = false;
    std::string output;
    for (std::array<char, 512> line{}; child != nullptr && std::fgets(line.data(), line.size(), child) != nullptr;) {
        output += line.data();
        measured = measured || std::sscanf(line.data(), "honest start: %lf ms, %lf MB, %lf ms, %lf ms, %lf ms",
                                           &start.ms, &start.peak_mb, &start.longest_event_ms,
                                           &start.longest_drawing_ms, &start.longest_decode_ms) == 5;
    }
    EXPECT_TRUE(child != nullptr && ::pclose(child) == 0 && measured)
        << "the honest start on " << folder << " failed:\n"
        << output;
    return start;
}

class Hostile : public testing::TestWithParam<Hostility> {
protected:
    Hostile() {
        // A bomb that gets through must not take the machine with it; the sanitizers need the address space.
        if (!SANITIZED) {
            const rlimit most{4UL << 30, 4UL << 30};
            ::setrlimit(RLIMIT_AS, &most);
        }
        keepTheDeviceId(folder_);
        Http::setDeadline(DEADLINE);
    }
    ~Hostile() override {
        fs::remove_all(folder_);
        fs::remove_all(clean_folder_);
    }

    const fs::path folder_ = testing::TempDir() + cat("gorvane-hostile-", ::getpid());
    const fs::path clean_folder_ = testing::TempDir() + cat("gorvane-clean-", ::getpid());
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
    double longest_event_ms = 0;
    double longest_drawing_ms = 0;
    {
        Watch watch;
        Game game({.data_dir = folder_, .prepare = hostility.serve});
        // The start loads the art, as it does in every case, before anything comes from the server.
        Loop::takeLongestEventMs();
        PictureDecoder::takeLongestDecodeMs();
        game.enter();
        if (hostility.meet) hostility.meet(game);
        tapOn(game);
        game.frames(24);

        EXPECT_THAT(Loop::faults(), testing::IsEmpty());
        EXPECT_EQ(game.sent("auth/DeviceLogin2").param("uid1"), DEVICE_ID);
        longest_event_ms = watch.longestEventMs();
        longest_drawing_ms = watch.longestDrawingMs();
        EXPECT_LT(watch.peakMb(), MOST_RESIDENT_MB);
        const double longest_decode_ms = PictureDecoder::takeLongestDecodeMs();
        EXPECT_LT(longest_decode_ms, LONGEST_DECODE_MS);
        std::printf(
            "hostile: %-40s longest event %6.1f ms, longest drawing %6.1f ms, peak %s %5.0f MB, "
            "longest decode %7.1f ms\n",
            hostility.name.c_str(), longest_event_ms, longest_drawing_ms, SANITIZED ? "heap" : "resident",
            watch.peakMb(), longest_decode_ms);
    }
    PrivateFiles::setFolder(folder_);
    EXPECT_EQ(keptStore().text("uid1"), DEVICE_ID) << "the next start has another device id";
    PrivateFiles::setFolder("");

    // What the hostile session has left in the folder must cost the next start nothing more than a clean start, nor
    // hold its memory. The clean start's pictures all come from the server, the other's from what the folder keeps,
    // which is the cheaper unless what it keeps is dear; the margin is for a machine that others keep busy.
    keepTheDeviceId(clean_folder_);
    const HonestStart clean = startHonestly(clean_folder_);
    const HonestStart again = startHonestly(folder_);
    const double most_ms = MOST_OF_THE_HONEST_EVENT * clean.longest_event_ms;
    EXPECT_LT(longest_event_ms, most_ms) << "the honest session's longest event took " << clean.longest_event_ms
                                         << " ms";
    EXPECT_LT(longest_drawing_ms, most_ms)
        << "the honest session's longest event took " << clean.longest_event_ms << " ms";
    EXPECT_LT(again.ms, 1.5 * clean.ms + 500) << "the clean start took " << clean.ms << " ms";
    EXPECT_LT(again.peak_mb, MOST_RESIDENT_MB) << "after an honest restart";
    std::printf("hostile: %-40s clean start %6.0f ms, %5.0f MB; honest restart %6.0f ms, %5.0f MB\n",
                hostility.name.c_str(), clean.ms, clean.peak_mb, again.ms, again.peak_mb);
    std::printf("hostile: %-40s clean start's longest event %6.1f ms, drawing %6.1f ms, decode %6.1f ms\n",
                hostility.name.c_str(), clean.longest_event_ms, clean.longest_drawing_ms, clean.longest_decode_ms);
}

/// Run by `startHonestly` only: starts the client on the folder that it is given and tours the game.
TEST(DISABLED_HonestStart, ToursTheGame) {
    const char* folder = std::getenv(HONEST_START_FOLDER);
    ASSERT_NE(folder, nullptr);
    Http::setDeadline(DEADLINE);
    resetPeakResident();
    const double start = processMs();
    double peak_mb = 0;
    double longest_event_ms = 0;
    double longest_drawing_ms = 0;
    {
        Watch watch;
        Game game({.data_dir = folder});
        Loop::takeLongestEventMs();
        PictureDecoder::takeLongestDecodeMs();
        game.enter();
        tour(game);
        game.settle();
        peak_mb = watch.peakMb();
        longest_event_ms = watch.longestEventMs();
        longest_drawing_ms = watch.longestDrawingMs();
    }
    std::printf("honest start: %.1f ms, %.1f MB, %.1f ms, %.1f ms, %.1f ms\n", processMs() - start, peak_mb,
                longest_event_ms, longest_drawing_ms, PictureDecoder::takeLongestDecodeMs());
}

INSTANTIATE_TEST_SUITE_P(Robust, Hostile, testing::ValuesIn(HOSTILITIES), nameOf);

}  // namespace
}  // namespace gorvane
