/*
 * Drives the game's request layer against a scripted local server and checks what goes over the
 * wire, in what order, and which handler ends a request. The fixture points Comm at the server's
 * game/ path. A test queues its requests, calls server.settle() to let them finish, and then reads
 * what the server recorded in asked(). The last test does without that server and works on Http
 * and Loop directly.
 */
#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "game/common/net/ChatComm.h"
#include "game/common/net/Comm.h"
#include "game/common/net/XmlQueueLoader.h"
#include "game/logic/ChatLogic.h"
#include "game/logic/PlayerLogic.h"
#include "platform/net/Http.h"
#include "shell/ScriptedServer.h"
#include "shell/ShellTest.h"

namespace gorvane {
namespace {

class Transport : public ShellTest {
protected:
    // The server member is built before this body runs, so its url() can be read here. Each test
    // gets a fresh fixture, so Comm is pointed at a new server every time.
    Transport() { Comm::init(server.url() + "game/"); }

    // Meant for one request at a time: settling first makes the last recorded entry the one just
    // sent. The entry is returned by value, so a test may keep it while it sends more.
    ScriptedServer::Asked send(const std::string& page, Params params = {}, RequestOptions options = {}) {
        Comm::request(page, {}, std::move(params), std::move(options));
        server.settle();
        return server.asked().back();
    }

    ScriptedServer server;
};

TEST_F(Transport, BuildsAddressesAndBodies) {
    // The tail of an address varies, so the pattern accepts any number from 100000 to 999999.
    // MatchesRegex has to match the whole text, so a parameter too many or too few fails as well.
    const auto target = [](const std::string& pattern) { return MatchesRegex("/game/" + pattern + "[1-9][0-9]{5}"); };
    EXPECT_THAT(send("a/plain").target, target("a/plain\\?"));
    // An address that brings its own query gets the number after an & and no second question mark.
    EXPECT_THAT(send("a/own?id=1&id=2").target, target("a/own\\?id=1&id=2&"));
    // Only a parameter without a value disappears. Zero and the empty text are values and stay, as
    // zero=0 and empty=.
    EXPECT_THAT(
        send("a/b", {{"zero", 0}, {"empty", ""}, {"none", std::optional<int>()}, {"yes", true}, {"x", 0.5}}).target,
        target("a/b\\?zero=0&empty=&yes=true&x=0.5&"));
    // A list repeats its key for each element, in order and with duplicates, so {12, 7, 12} gives
    // three quest entries. The Korean syllable becomes its three UTF-8 bytes, and the space, & and
    // = are escaped because they would otherwise break up the query.
    EXPECT_THAT(send("a/b", {{"quest", std::optional(std::vector{12, 7, 12})}, {"name", "가 &="}}).target,
                target("a/b\\?quest=12&quest=7&quest=12&name=%EA%B0%80%20%26%3D&"));

    // A post carries its parameters in the body and leaves a bare question mark in the address,
    // without a number. The plus sign must be escaped, since a form decoder reads a plain one as a
    // space.
    const auto posted = send("mail/sendMail", {{"to", "a+b"}, {"none", std::nullopt}, {"n", 1}}, {.post = true});
    EXPECT_EQ(cat(posted.method, " ", posted.target, " ", posted.body), "POST /game/mail/sendMail? to=a%2Bb&n=1");
}

TEST_F(Transport, EachChannelKeepsFiveInFlightAndTheRestInOrder) {
    ChatComm::init(server.url() + "chat");
    // Only page 0 fails, so the run covers a place given back by a failure as well as places given
    // back by successes.
    server.answer("/game/0", {.status = 500});
    std::vector<std::shared_ptr<Request>> requests;
    // At each end, whichever answer comes first: how many of the game's requests are on their way, and whether a
    // later one left the queue before an earlier one.
    int most_on_their_way = 0;
    bool out_of_turn = false;
    // Called from inside the handlers, so it sees the queue at the moment a request ends.
    const auto look = [&] {
        int on_their_way = 0;
        bool one_waits = false;
        for (const auto& request : requests) {
            on_their_way += request->state == Request::State::send ? 1 : 0;
            // The check comes before one_waits is updated, so a request is compared only with
            // those queued before it. States send, wait, send raise the flag at the third request.
            out_of_turn |= one_waits && request->state != Request::State::wait;
            one_waits |= request->state == Request::State::wait;
        }
        most_on_their_way = std::max(most_on_their_way, on_their_way);
    };
    std::optional<Request::State> sixth_at_first_failure;
    const auto failed = [&] {
        look();
        // With five on their way, index 5 is the first request that had to wait.
        sixth_at_first_failure = requests[5]->state;
    };
    for (int i = 0; i < 7; ++i) {
        // No handler runs before settle(), so the vector is full by the time look() and failed()
        // read it.
        requests.push_back(Comm::request(toText(i), [&](const Xml&) { look(); }, {}, {.failed = failed}));
    }
    EXPECT_EQ(Http::inFlight(), 5);

    // The channels share one count.
    EXPECT_EQ(ChatComm::request("", {})->id, requests.front()->id + 7);
    // Five from the game and one from the chat: the limit holds for each channel by itself,
    // although two game requests still wait.
    EXPECT_EQ(Http::inFlight(), 6);
    server.settle();
    EXPECT_EQ(sixth_at_first_failure, Request::State::send) << "the place that the failure left is taken at once";
    EXPECT_LE(most_on_their_way, 5);
    EXPECT_FALSE(out_of_turn);
    EXPECT_EQ(requests[6]->state, Request::State::ok);
    EXPECT_EQ(server.asked().size(), 8);
}

TEST_F(Transport, OnlyReadsThatMayGoTwiceRideOnAConnectionKeptFromAnother) {
    ChatComm::init(server.url() + "chat");
    // Tells connections apart by the port recorded with the last request: the same port means the
    // same connection. Settling first leaves the connection idle, so the next request could take
    // it.
    const auto settled = [this](auto send) {
        send();
        server.settle();
        return server.asked().back().port;
    };
    const auto player = [] { PlayerLogic::reloadPlayer(); };
    const auto action = [] { Comm::request("town/doBuild", {}); };
    const int read = settled(player);
    EXPECT_EQ(settled(player), read);
    const int spent = settled(action);
    const int spent_again = settled(action);
    EXPECT_NE(spent, read);
    EXPECT_NE(spent_again, spent);
    EXPECT_NE(spent_again, read);
    // The reads come back to their own connection even after two actions, so an action neither
    // uses it nor closes it.
    EXPECT_EQ(settled(player), read);
    // The chat's news since the last line known, which it asks for a few seconds after each answer, but not a line
    // said.
    ChatLogic::reset();
    ChatLogic::chatLoaded(Xml::parse("<r/>"));
    // Moves the loop's clock instead of sleeping, so that the next request for news falls due.
    const auto seconds_later = [] { Loop::advanceTo(Loop::now() + 10'000); };
    const int news = settled(seconds_later);
    EXPECT_EQ(settled(seconds_later), news);
    EXPECT_NE(settled([] { ChatComm::request("", {}, {{"msg", "hello"}}); }), news);
}

TEST_F(Transport, SendsTheServersCookieBack) {
    server.answer("/game/auth/login", {.headers = {{"Set-Cookie", "session=abc; Path=/"}}});
    EXPECT_EQ(send("auth/login").cookie, "");
    // Only the name and value go back to the server; attributes such as Path stay behind.
    EXPECT_EQ(send("town/data").cookie, "session=abc");

    server.answer("/game/auth/refused", {.status = 503, .headers = {{"Set-Cookie", "session=junk; Path=/"}}});
    send("auth/refused");
    EXPECT_EQ(send("town/data").cookie, "session=abc") << "what a failed answer sets is dropped";

    server.answer("/game/auth/again", {.headers = {{"Set-Cookie", "session=def; Path=/"}}});
    send("auth/again");
    EXPECT_EQ(send("town/data").cookie, "session=def");
    // A Max-Age of zero ends a cookie at once, so the next request carries none.
    server.answer("/game/auth/logout", {.headers = {{"Set-Cookie", "session=; Path=/; Max-Age=0"}}});
    send("auth/logout");
    EXPECT_EQ(send("town/data").cookie, "") << "what the server ends is not sent";
}

TEST_F(Transport, EveryFailureEndsInTheFailureHandlerAndNothingIsResent) {
    // The keys serve as page names too. The huge body is 17 MiB of text in well-formed XML, so
    // size is the only thing wrong with it, and the redirect leads from HTTP to a file address.
    const std::map<std::string, ScriptedServer::Answer> bad_answers = {
        {"status", {.status = 503}},
        {"cut", {.cut = true}},
        {"empty", {.body = ""}},
        {"html", {.body = "<html><br></html>"}},
        {"two-roots", {.body = "<a/><b/>"}},
        {"huge", {.body = "<r>" + std::string(17 << 20, 'x') + "</r>"}},
        {"to-file", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}}},
    };
    std::vector<std::string> failures;
    const auto request = [&](const std::string& page) {
        Comm::request(page, [page] { ADD_FAILURE() << page << " was answered"; }, {{"password", "hunter2"}},
                      {.failed = [&](const std::string& why) { failures.push_back(why); }});
    };
    for (const auto& [page, answer] : bad_answers) {
        server.answer("/game/" + page, answer);
        request(page);
    }
    server.settle();
    // One recorded request for each bad answer; a second attempt at any of them would raise the
    // count.
    EXPECT_EQ(server.asked().size(), bad_answers.size());

    for (const std::string& base : {ScriptedServer().url(), cat("file:///"), cat("")}) {
        Comm::init(base);
        request("/nowhere");
    }
    // The three requests just made have not added to the list yet, so a caller is never called
    // back before request() returns.
    EXPECT_EQ(failures.size(), bad_answers.size()) << "nothing completes inside the call";
    server.settle();
    EXPECT_EQ(failures.size(), bad_answers.size() + 3);
    EXPECT_THAT(failures, testing::Each(testing::AllOf(Not(IsEmpty()), Not(HasSubstr("hunter2")))));
    EXPECT_THAT(log, Not(HasSubstr("hunter2")));
}

TEST_F(Transport, TheLogBlanksCredentialsAndTheWireDoesNot) {
    const auto id = Comm::request("auth/x", {},
                                  {{"uid1", "S"},
                                   {"uid2", "S"},
                                   {"token", "S"},
                                   {"user_data", "S"},
                                   {"data", "S"},
                                   {"extra_data", "S"},
                                   {"password", "S"},
                                   {"name", "N"}})
                        ->id;
    server.settle();
    // The path and the keys hold no capital S, so the seven found are the seven values, sent
    // unchanged.
    EXPECT_EQ(std::ranges::count(server.asked().back().target, 'S'), 7);
    const std::string line = cat("[Comm #", id, " ");
    // The log keeps the keys and blanks the values of seven of them, while name=N stays readable.
    EXPECT_THAT(
        log, HasSubstr(cat(line, "send]\n", line,
                           "request] auth/x(uid1=&uid2=&token=&user_data=&data=&extra_data=&password=&name=N)\n", line,
                           "complete] 0ms\n")));
}

TEST_F(Transport, AListRunsOnePageAtATimeAndStopsAtAFailure) {
    std::string heard;
    // The loader is destroyed when this returns, before the test settles, so a started list must
    // carry on without it. The handlers copy the page name because the vector is gone by then too.
    const auto run = [&](const std::vector<std::string>& pages) {
        XmlQueueLoader list;
        for (const auto& page : pages) list.addItem(page, [&, page] { heard += cat(page, Http::inFlight(), " "); });
        list.startLoading([&] { heard += "done "; }, [&] { heard += "failed "; });
    };
    run({});
    // An empty list reports its end without any settling.
    EXPECT_EQ(std::exchange(heard, ""), "done ");

    run({"a", "b"});
    server.settle();
    // The digit is the number of requests in flight inside the handler. Zero at page a shows that
    // b is sent only after a has been handled.
    EXPECT_EQ(std::exchange(heard, ""), "a0 b0 done ");

    server.answer("/game/b", {.body = "junk"});
    run({"a", "b", "c"});
    server.settle();
    EXPECT_EQ(heard, "a0 failed ");
}

TEST(Http, WakesTheLoopWithItsCompletion) {
    std::optional<HttpResult> result;
    std::atomic<bool> woken = false;
    // The wait below blocks this thread, so the waker has to be called from another one, which is
    // why the flag is atomic.
    Loop::setWaker([&] { woken = true; });
    Http::get("http://127.0.0.1:1/", [&](const HttpResult& outcome) { result = outcome; });
    while (!woken) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The waker refers to a local variable and must be removed before the test ends.
    Loop::setWaker({});
    // Waking only signals. The handler itself runs on this thread, once the loop is advanced.
    EXPECT_FALSE(result);
    Loop::advanceTo(0);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->ok);
    EXPECT_EQ(Http::inFlight(), 0);
}

}  // namespace
}  // namespace gorvane
