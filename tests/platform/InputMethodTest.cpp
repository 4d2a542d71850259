#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <X11/Xutil.h>
#include <glib.h>
#include <gtest/gtest.h>

#include "platform/window/InputMethodDialect.h"
#include "platform/window/InputMethodInbox.h"

namespace gorvane {
namespace {

using Kind = InputMethodAction::Kind;

InputMethodAction commit(std::string text) {
    return {.text = std::move(text)};
}

InputMethodAction compose(std::string text) {
    return {.kind = Kind::compose, .text = std::move(text)};
}

InputMethodAction key(std::uint32_t keysym, std::uint32_t modifiers, bool released) {
    return {.kind = Kind::key, .keysym = keysym, .modifiers = modifiers, .released = released};
}

/// A signal's body, in GVariant's text form.
GVariant* body(const char* text) {
    return g_variant_ref_sink(g_variant_new_parsed(text));
}

/// An ibus text object, as ibus wraps every text it sends.
std::string ibusText(const char* text) {
    return std::string("<('IBusText', @a{sv} {}, '") + text + "', <('IBusAttrList', @a{sv} {}, @av [])>)>";
}

std::string said(InputMethodDialect& dialect, const char* signal, const std::string& text) {
    GVariant* value = text.empty() ? nullptr : body(text.c_str());
    const std::optional<InputMethodAction> action = dialect.read(signal, value);
    if (value != nullptr) g_variant_unref(value);
    if (!action) return "nothing";
    switch (action->kind) {
        case Kind::commit: return "commit " + action->text;
        case Kind::compose: return "compose " + action->text;
        case Kind::key:
            return "key " + std::to_string(action->keysym) + " " + std::to_string(action->modifiers) +
                   (action->released ? " released" : " pressed");
    }
    return "";
}

TEST(InputMethodSignals, IbusIsReadInOrderAndShowsItsTextApartFromIt) {
    InputMethodDialect ibus = InputMethodDialect::ibus();
    const std::vector<std::tuple<const char*, std::string, std::string>> cases = {
        {"CommitText", "(" + ibusText("가") + ",)", "commit 가"},
        {"UpdatePreeditText", "(" + ibusText("하") + ", @u 1, true)", "compose 하"},
        {"HidePreeditText", "", "compose "},
        // What was hidden comes back with its text.
        {"ShowPreeditText", "", "compose 하"},
        {"UpdatePreeditTextWithMode", "(" + ibusText("한") + ", @u 1, true, @u 0)", "compose 한"},
        // Updated while hidden: nothing shows until it is shown again.
        {"UpdatePreeditText", "(" + ibusText("다") + ", @u 1, false)", "compose "},
        {"ShowPreeditText", "", "compose 다"},
        // A key handed back: released keys carry ibus's bit, which is not a modifier.
        {"ForwardKeyEvent", "(@u 65288, @u 14, @u 1)", "key 65288 1 pressed"},
        {"ForwardKeyEvent", "(@u 65288, @u 14, @u 1073741824)", "key 65288 0 released"},
        // Of other shapes, of the other input method, or unknown: nothing.
        {"CommitText", "('가',)", "nothing"},
        {"ForwardKeyEvent", "(@u 65288, @u 14)", "nothing"},
        {"CommitString", "('가',)", "nothing"},
        {"CommitText", "", "nothing"},
        {"RequireSurroundingText", "", "nothing"},
    };
    for (const auto& [signal, text, expected] : cases) EXPECT_EQ(said(ibus, signal, text), expected) << signal << text;
}

TEST(InputMethodSignals, FcitxIsRead) {
    InputMethodDialect fcitx = InputMethodDialect::fcitx();
    const std::vector<std::tuple<const char*, std::string, std::string>> cases = {
        {"CommitString", "('가',)", "commit 가"},
        // The unfinished text comes in parts of different looks, shown as one.
        {"UpdateFormattedPreedit", "([('하', 8), ('ㄴ', 0)], 1)", "compose 하ㄴ"},
        {"UpdateFormattedPreedit", "(@a(si) [], 0)", "compose "},
        {"ForwardKey", "(@u 65361, @u 4, false)", "key 65361 4 pressed"},
        {"ForwardKey", "(@u 65361, @u 0, true)", "key 65361 0 released"},
        {"CommitString", "(<'가'>,)", "nothing"},
        {"CommitText", "(" + ibusText("가") + ",)", "nothing"},
        {"ForwardKey", "(@u 65361, @u 0)", "nothing"},
        {"UpdateClientSideUI", "", "nothing"},
    };
    for (const auto& [signal, text, expected] : cases) EXPECT_EQ(said(fcitx, signal, text), expected) << signal << text;
}

TEST(InputMethodSignals, TextThatIsNotUtf8IsMadeSafe) {
    InputMethodDialect fcitx = InputMethodDialect::fcitx();
    // GVariant's text checks are bypassed by a body read from the wire as bytes.
    GVariant* bytes =
        g_variant_ref_sink(g_variant_new_from_data(G_VARIANT_TYPE("(s)"), "a\xff\0", 3, TRUE, nullptr, nullptr));
    const std::optional<InputMethodAction> action = fcitx.read("CommitString", bytes);
    g_variant_unref(bytes);
    ASSERT_TRUE(action);
    EXPECT_TRUE(g_utf8_validate(action->text.c_str(), static_cast<gssize>(action->text.size()), nullptr));
    EXPECT_EQ(action->text.substr(0, 1), "a");
}

TEST(InputMethodKeys, AreSentAsEachInputMethodTakesThem) {
    struct Case {
        InputMethodDialect dialect;
        bool released;
        const char* expected;
    };
    // The X server numbers keys 8 above the kernel, which ibus takes; ibus marks a release in the modifiers.
    const Case cases[] = {
        {InputMethodDialect::ibus(), false, "(uint32 114, uint32 19, uint32 1)"},
        {InputMethodDialect::ibus(), true, "(uint32 114, uint32 19, uint32 1073741825)"},
        {InputMethodDialect::fcitx(), false, "(uint32 114, uint32 27, uint32 1, false, uint32 5000)"},
        {InputMethodDialect::fcitx(), true, "(uint32 114, uint32 27, uint32 1, true, uint32 5000)"},
    };
    for (const Case& entry : cases) {
        GVariant* parameters =
            g_variant_ref_sink(entry.dialect.keyParameters(XK_r, 27, ShiftMask, entry.released, 5000));
        gchar* text = g_variant_print(parameters, TRUE);
        EXPECT_EQ(std::string(text), entry.expected);
        g_free(text);
        g_variant_unref(parameters);
    }
}

TEST(InputMethodKeys, HandedBackActAsTyped) {
    struct Case {
        InputMethodAction action;
        SDL_EventType type;
        SDL_Keycode code;
        Uint16 modifiers;
        const char* text;
    };
    const Case cases[] = {
        {key(XK_Return, 0, false), SDL_KEYDOWN, SDLK_RETURN, KMOD_NONE, ""},
        {key(XK_BackSpace, 0, true), SDL_KEYUP, SDLK_BACKSPACE, KMOD_NONE, ""},
        {key(XK_KP_Enter, 0, false), SDL_KEYDOWN, SDLK_KP_ENTER, KMOD_NONE, ""},
        {key(XK_A, ShiftMask, false), SDL_KEYDOWN, SDLK_a, KMOD_SHIFT, "A"},
        {key(XK_a, 0, true), SDL_KEYUP, SDLK_a, KMOD_NONE, ""},
        {key(XK_v, ControlMask, false), SDL_KEYDOWN, SDLK_v, KMOD_CTRL, ""},
        {key(XK_x, Mod1Mask, false), SDL_KEYDOWN, SDLK_x, KMOD_ALT, ""},
        {key(XK_space, 0, false), SDL_KEYDOWN, SDLK_SPACE, KMOD_NONE, " "},
        {key(XK_eacute, 0, false), SDL_KEYDOWN, SDLK_UNKNOWN, KMOD_NONE, "é"},
        {key(XK_KP_7, 0, false), SDL_KEYDOWN, SDLK_UNKNOWN, KMOD_NONE, "7"},
        // A symbol beyond Latin-1 carries its character above the Unicode bit.
        {key(0x100ac00, 0, false), SDL_KEYDOWN, SDLK_UNKNOWN, KMOD_NONE, "가"},
        {key(XK_Left, ShiftMask, false), SDL_KEYDOWN, SDLK_LEFT, KMOD_SHIFT, ""},
    };
    for (const Case& entry : cases) {
        const SDL_KeyboardEvent event = entry.action.keyEvent();
        EXPECT_EQ(event.type, entry.type) << entry.action.keysym;
        EXPECT_EQ(event.state, entry.type == SDL_KEYUP ? SDL_RELEASED : SDL_PRESSED) << entry.action.keysym;
        EXPECT_EQ(event.keysym.sym, entry.code) << entry.action.keysym;
        EXPECT_EQ(event.keysym.mod, entry.modifiers) << entry.action.keysym;
        EXPECT_EQ(entry.action.typedText(), entry.text) << entry.action.keysym;
    }
}

using Clock = InputMethodInbox::Clock;

/// Sends a key as if its message had the serial.
std::uint32_t send(InputMethodInbox& inbox, std::uint32_t serial, Clock::time_point when = Clock::now()) {
    return inbox.expect([serial] { return serial; }, key(XK_a + serial, 0, false), when);
}

TEST(InputMethodInbox, GivesWhatCameBeforeAKeysAnswerWithItAndWhatCameAfterItLater) {
    int wakes = 0;
    InputMethodInbox inbox([&] { ++wakes; });
    // The key that ends a syllable: its commit and the next syllable's start come before its answer.
    send(inbox, 7);
    inbox.post(commit("가"));
    inbox.post(compose("ㅎ"));
    EXPECT_TRUE(inbox.answer(7, true));
    InputMethodInbox::Arrived arrived = inbox.take(7);
    EXPECT_EQ(arrived.actions, (std::vector{commit("가"), compose("ㅎ")}));
    EXPECT_EQ(arrived.taken, true);
    EXPECT_TRUE(inbox.composing());
    // One of the input method's own choosing, between keys.
    inbox.post(compose("하"));
    inbox.post(key(XK_Return, 0, false));
    EXPECT_EQ(wakes, 5);
    arrived = inbox.take();
    EXPECT_EQ(arrived.actions, (std::vector{compose("하"), key(XK_Return, 0, false)}));
    EXPECT_FALSE(arrived.taken);
    inbox.post(compose(""));
    EXPECT_EQ(inbox.take().actions, std::vector{compose("")});
    EXPECT_FALSE(inbox.composing());
    // An answer to nothing that was sent is not one.
    EXPECT_FALSE(inbox.answer(7, true));
    EXPECT_FALSE(inbox.answer(9, false));
}

TEST(InputMethodInbox, AKeyAnsweredLateAndNotTakenActsAsTypedWhereItsAnswerCame) {
    InputMethodInbox inbox([] {});
    send(inbox, 3);
    send(inbox, 4);
    send(inbox, 5);
    EXPECT_TRUE(inbox.awaiting());
    inbox.post(commit("가"));
    inbox.answer(3, false);
    inbox.post(compose("ㅎ"));
    inbox.answer(4, true);
    // The key whose events still stand is told, not typed.
    inbox.answer(5, false);
    const InputMethodInbox::Arrived arrived = inbox.take(5);
    EXPECT_EQ(arrived.actions, (std::vector{commit("가"), key(XK_a + 3, 0, false), compose("ㅎ")}));
    EXPECT_EQ(arrived.taken, false);
    EXPECT_FALSE(inbox.awaiting());
}

TEST(InputMethodInbox, WaitsForAnAnswerOnlyUntilItsTime) {
    InputMethodInbox inbox([] {});
    send(inbox, 1);
    EXPECT_FALSE(inbox.await(1, Clock::now() + std::chrono::milliseconds(20)));
    std::thread connection([&] { inbox.answer(1, true); });
    EXPECT_TRUE(inbox.await(1, Clock::now() + std::chrono::hours(1)));
    connection.join();
    EXPECT_EQ(inbox.take(1).taken, true);
    // A key that could not be sent awaits nothing.
    EXPECT_EQ(send(inbox, 0), 0U);
    EXPECT_FALSE(inbox.awaiting());
}

TEST(InputMethodInbox, DropsTheCommitOfAResetCompositionUntilTheNextKeysAnswer) {
    InputMethodInbox inbox([] {});
    // Reset while composing: the input method's commit of it, sent as it resets, is dropped once.
    inbox.post(compose("가"));
    inbox.take();
    inbox.reset();
    EXPECT_FALSE(inbox.composing());
    inbox.post(commit("가"));
    inbox.post(commit("가"));
    EXPECT_EQ(inbox.take().actions, std::vector{commit("가")});

    // Another text is the player's.
    inbox.post(compose("하"));
    inbox.take();
    inbox.reset();
    inbox.post(commit("다"));
    EXPECT_EQ(inbox.take().actions, std::vector{commit("다")});

    // After the next key's answer the same syllable is typed anew.
    inbox.post(compose("나"));
    inbox.take();
    inbox.reset();
    send(inbox, 2);
    inbox.answer(2, true);
    inbox.post(commit("나"));
    EXPECT_EQ(inbox.take(2).actions, std::vector{commit("나")});
}

TEST(InputMethodInbox, GivingUpKeepsWhatIsComposingThenTypesTheKeysThatAwaitedAnAnswer) {
    int wakes = 0;
    InputMethodInbox inbox([&] { ++wakes; });
    const Clock::time_point start = Clock::now();
    inbox.post(compose("가"));
    inbox.take();
    send(inbox, 1, start);
    send(inbox, 2, start + std::chrono::seconds(1));
    EXPECT_EQ(inbox.awaitedSince(), start);
    inbox.post(commit("가"));
    inbox.post(compose("ㅎ"));
    // What came is given, then the syllable that the field shows is committed, then the keys go on as typed.
    EXPECT_EQ(inbox.giveUp(), (std::vector{commit("가"), compose("ㅎ"), commit("ㅎ"), compose(""),
                                           key(XK_a + 1, 0, false), key(XK_a + 2, 0, false)}));
    EXPECT_TRUE(inbox.givenUp());
    EXPECT_FALSE(inbox.composing());
    EXPECT_FALSE(inbox.awaiting());
    // An input method that answers after all is no longer heard.
    inbox.post(commit("하"));
    EXPECT_FALSE(inbox.answer(1, true));
    inbox.nudge();
    EXPECT_EQ(wakes, 3);
    EXPECT_TRUE(inbox.take().actions.empty());

    InputMethodInbox idle([] {});
    EXPECT_TRUE(idle.giveUp().empty());
}

TEST(InputMethodInbox, WakesNoMoreOnceClosed) {
    // The connection's thread goes on handing in while the window closes the inbox.
    std::atomic<int> wakes = 0;
    std::atomic<bool> closed = false;
    std::atomic<int> late = 0;
    InputMethodInbox inbox([&] {
        std::this_thread::sleep_for(std::chrono::microseconds(50));
        if (closed) ++late;
        ++wakes;
    });
    std::atomic<bool> stop = false;
    std::thread connection([&] {
        while (!stop) inbox.post(commit("가"));
    });
    while (wakes < 20) std::this_thread::yield();
    inbox.close();
    closed = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    stop = true;
    connection.join();
    EXPECT_EQ(late, 0);
    EXPECT_GE(inbox.take().actions.size(), 20U);
}

}  // namespace
}  // namespace gorvane
