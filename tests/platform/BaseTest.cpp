/*
 * Tests the platform's base parts one by one: signals, number and text conversion, XML, the LRU
 * cache, huge pages and the loop. Most cases are tables or short runs whose results are compared
 * as one string, so that the order of events is checked along with their number. The huge page
 * tests work on this very process, its environment and its memory map, and the loop tests move the
 * loop's time by hand.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/base/HugePages.h"
#include "platform/base/LruCache.h"
#include "platform/base/Signal.h"
#include "platform/base/Strings.h"
#include "platform/base/ThreadTime.h"
#include "platform/data/Xml.h"
#include "platform/loop/Loop.h"

namespace gorvane {
namespace {

struct Listener : Lifetime {
    std::string heard;
    void hear(const std::string& word) { heard += word; }
    void nod() { heard += "."; }
};

TEST(Signal, IsWalkedLive) {
    // In the first walk a hears x, then the second callback takes out a and b and adds late. So b
    // is passed over, c hears x twice because it is registered twice, and late nods within the
    // same walk. Unregistering c once leaves one of its two places, and registerOnce adds a single
    // nod in the second walk: "x|xxy|..".
    Signal<const std::string&> signal;
    Listener a, b, c, late;
    signal.register_({&a, &Listener::hear});
    signal.register_([&] {
        signal.unregister({&a, &Listener::hear});
        signal.unregister({&b, &Listener::hear});
        signal.registerOnce({&late, &Listener::nod});
    });
    signal.register_({&b, &Listener::hear});
    signal.register_({&c, &Listener::hear});
    signal.register_({&c, &Listener::hear});
    signal.updateWithParam("x");
    EXPECT_EQ(cat(a.heard, "|", b.heard, "|", c.heard, "|", late.heard), "x||xx|.");

    signal.unregister({&c, &Listener::hear});
    signal.updateWithParam("y");
    EXPECT_EQ(cat(a.heard, "|", c.heard, "|", late.heard), "x|xxy|..");
}

TEST(Signal, CallbacksLapseWithTheirOwnerAndMayDestroyTheSignal) {
    auto signal = std::make_unique<Signal<>>();
    auto owner = std::make_unique<Listener>();
    int calls = 0;
    // The first callback destroys the owner of the second, which must then not add its 100. The
    // third destroys the signal in the middle of its own walk, and the fourth still has to run,
    // which leaves calls at 1.
    signal->register_([&] { owner.reset(); });
    signal->register_({owner.get(), [&] { calls += 100; }});
    signal->register_([&] { signal.reset(); });
    signal->register_([&] { ++calls; });
    signal->update();
    EXPECT_EQ(calls, 1);
}

TEST(Numbers, ConvertWithoutFailing) {
    // Fractions are cut towards zero, and text that is not wholly a finite number gives 0. Values
    // past 32 bits wrap: 4294967297 is 2^32 + 1 and gives 1, while 2147483648 is 2^31 and gives
    // the lowest int.
    const std::pair<const char*, int> cases[] = {{"12.7", 12}, {"-3.5", -3},      {" 7 ", 7},
                                                 {"", 0},      {"7up", 0},        {"1e999", 0},
                                                 {"inf", 0},   {"4294967297", 1}, {"2147483648", -2147483648}};
    for (const auto& [text, value] : cases) EXPECT_EQ(toInt(text), value) << text;
    EXPECT_EQ(cat(0.1 + 0.2, " ", 1500000.0, " ", toFixed(15.5, 3), " ", ratioOf(1, 0)), "0.3 1500000 15.500 0");
}

TEST(Strings, CountUtf16UnitsAndMendBrokenText) {
    // The emoji takes two UTF-16 units and the others one each, four in all. A prefix of three
    // units would split the emoji, so it is left out whole.
    EXPECT_EQ(utf16Length("a한😀"), 4);
    EXPECT_EQ(utf16Prefix("a한😀", 3), "a한");
    EXPECT_EQ(validUtf8("a\xC0\xAFz\xED"), "a\uFFFD\uFFFDz\uFFFD");
    EXPECT_EQ(encodeUtf8(U'한') + encodeUtf8(U'😀'), "한😀");
    EXPECT_EQ(percentEncode("a b&한"), "a%20b%26%ED%95%9C");
}

TEST(Xml, NeedsExactlyOneRootAndTellsAbsentFromEmpty) {
    for (const char* text : {"", "plain", "<a>", "<a/><b/>", "<a/>tail", "<a></b>"}) EXPECT_FALSE(Xml::parse(text));
    const Xml root = Xml::parse(
        "<?xml version='1.0'?><!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]>"
        "<a><empty/><e>&e;</e></a>\n");
    EXPECT_TRUE(root.has("empty"));
    EXPECT_FALSE(root.child("absent").child("deeper"));
    // The entity declared as an external file is not expanded; its reference stays as plain text.
    EXPECT_EQ(root.text("e"), "&e;");
}

TEST(LruCache, DropsTheLeastRecentlyUsedOnceOverItsBytes) {
    LruCache<std::string, int> cache(100);
    // A find counts as a use, so asking whether a key is kept also makes it the most recently
    // used.
    const auto kept = [&cache](const char* key) { return cache.find(key) != nullptr; };
    cache.put("a", 1, 40);
    cache.put("b", 2, 40);
    EXPECT_EQ(*cache.find("a"), 1) << "and a is now the most recently used";
    cache.put("c", 3, 40);
    EXPECT_FALSE(kept("b"));
    EXPECT_EQ(cache.size(), 80U);

    // Replacing a takes its 40 bytes off before adding 60: with c's 40 that makes exactly 100,
    // which still fits. Counted twice, a would have pushed c out.
    cache.put("a", 4, 60);
    EXPECT_EQ(*cache.find("a"), 4);
    EXPECT_EQ(cache.size(), 100U) << "a replaced value counts once";
    cache.put("d", 5, 101);
    EXPECT_FALSE(kept("d")) << "larger than the whole cache";
    EXPECT_TRUE(kept("a") && kept("c"));
    cache.put("e", 6, 100);
    EXPECT_FALSE(kept("a") || kept("c"));
    EXPECT_EQ(cache.size(), 100U);
}

std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

void setVariable(const char* name, const std::optional<std::string>& value) {
    // No value means that the variable is unset, which is kept apart from one set to an empty
    // text.
    if (value) {
        setenv(name, value->c_str(), 1);
    } else {
        unsetenv(name);
    }
}

TEST(HugePages, TheProgramStartedAgainHandsOnTheEnvironmentItWasGiven) {
    // The environment belongs to the whole process, so the value found here is put back at the
    // end.
    const std::optional<std::string> before = variable("GLIBC_TUNABLES");
    struct Case {
        std::optional<std::string> given, tunables, expected;
    };
    const std::optional<std::string> none;
    for (const Case& one : {
             // Started again, with or without tunables of the user's own.
             Case{"-", "glibc.malloc.hugetlb=1", none},
             Case{"glibc.rtld.optional_static_tls=4096", "glibc.rtld.optional_static_tls=4096:glibc.malloc.hugetlb=1",
                  "glibc.rtld.optional_static_tls=4096"},
             // The user chose the heap's pages: it is not started again, which would end this test.
             Case{none, "glibc.malloc.hugetlb=0", "glibc.malloc.hugetlb=0"},
         }) {
        setVariable("GORVANE_TUNABLES_GIVEN", one.given);
        setVariable("GLIBC_TUNABLES", one.tunables);
        char program[] = "gorvane";
        char* argv[] = {program, nullptr};
        restartWithTheHeapInHugePages(argv);
        EXPECT_EQ(variable("GLIBC_TUNABLES"), one.expected) << one.tunables.value_or("none");
        EXPECT_EQ(variable("GORVANE_TUNABLES_GIVEN"), none);
    }
    setVariable("GLIBC_TUNABLES", before);
}

TEST(HugePages, HoldTheProgramsWholeCodeWhereTheSystemGivesThemToFiles) {
    const std::size_t held = holdTheCodeInHugePages();
    if (held == 0) GTEST_SKIP() << "This system gives no huge pages to a program's code";
    // The program's file as it is mapped with its code's rights: how large, and how much of it in huge pages.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    std::ifstream maps("/proc/self/smaps");
    std::size_t size_kb = 0;
    std::size_t huge_kb = 0;
    bool in_code = false;
    for (std::string line; std::getline(maps, line);) {
        std::istringstream words(line);
        std::string first;
        std::string second;
        words >> first >> second;
        // A mapping's first line begins with an address range, as in 7f00-7f80, and the lines of
        // its figures with a name and a colon. The range decides whether the figures after it are
        // counted.
        if (first.find('-') != std::string::npos && first.back() != ':') {
            in_code = second == "r-xp" && line.ends_with(" " + program);
            continue;
        }
        std::size_t kb = 0;
        std::istringstream(second) >> kb;
        if (in_code && first == "Size:") size_kb += kb;
        if (in_code && first == "FilePmdMapped:") huge_kb += kb;
    }
    // All of it, its last huge page made whole from the file's padding.
    EXPECT_EQ(size_kb * 1024, held);
    EXPECT_EQ(huge_kb * 1024, held);
    EXPECT_EQ(holdTheCodeInHugePages(), held);
}

TEST(Loop, RunsTimersAndFramesInOrderAndSurvivesFaults) {
    std::string order;
    // Two frames pass before 100 ms and three after it, hence 2, t, 3; the posted event comes
    // last. The faults are listed in the order in which they were thrown, and none stops the
    // others.
    Loop::afterMs(100, [&] { order += "t"; });
    Loop::afterFrames(2, [&] { order += "2"; });
    Loop::afterFrames(2, [] { throw std::runtime_error("broken"); });
    Loop::afterFrames(3, [&] { order += "3"; });
    Loop::afterFrames(1, [&] { order += "cancelled"; }).cancel();
    // Anything may be thrown, and each ends its own event only.
    Loop::afterMs(200, [] { throw 7; });
    Loop::afterMs(300, [] { throw std::string("a text"); });
    Loop::post([&] { order += "p"; });
    Loop::post([] { throw "posted"; });
    Loop::advanceTo(1000);
    EXPECT_EQ(order, "2t3p");
    EXPECT_EQ(Loop::faults(),
              (std::vector<std::string>{"broken", "an exception that is not a std::exception", "a text", "posted"}));
    Loop::advanceTo(1100);  // the frame after the posted events
    EXPECT_FALSE(Loop::nextDeadline()) << "an idle loop must sleep";
}

TEST(Loop, CountsTheLongestEventOnceAskedTo) {
    // It spins on the thread's own time, so that being set aside by the system does not cut the
    // work short.
    const auto busy = [](double ms) {
        return [ms] {
            for (const double end = threadMs() + ms; threadMs() < end;) {
            }
        };
    };
    // The first call to take the figure also starts the counting, so these 20 ms leave no trace.
    Loop::runEvent(busy(20));
    EXPECT_EQ(Loop::takeLongestEventMs(), 0) << "nobody asked yet, so nothing was counted";
    Loop::runEvent(busy(5));
    Loop::runEvent([&] { Loop::runEvent(busy(20)); });
    Loop::runEvent(busy(5));
    const double longest = Loop::takeLongestEventMs();
    EXPECT_GE(longest, 20) << "an event within another counts as part of it";
    EXPECT_LT(longest, 40);
    EXPECT_EQ(Loop::takeLongestEventMs(), 0) << "each call counts since the last";
}

}  // namespace
}  // namespace gorvane
