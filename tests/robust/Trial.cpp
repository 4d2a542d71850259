/*
 * Plays one request of a page against a server told to fail or to spoil its answer, and throws at
 * the first thing that does not hold. Each kind of trial sets up the server, sends, lets frames
 * pass and looks at popups, faults, the loading window and the log. After a spoiled answer the
 * player must also find the way back to the town, with taps drawn from a seeded generator.
 */
#include "robust/Trial.h"

#include <future>

#include "game/control/LoadingControl.h"
#include "game/control/MessageControl.h"
#include "game/control/PageControl.h"
#include "game/control/PopupControl.h"
#include "game/data/Equip.h"
#include "game/data/GameData.h"
#include "game/data/Hero.h"
#include "game/data/Player.h"
#include "game/data/base/BuildBase.h"
#include "game/data/base/CashItemBase.h"
#include "game/display/popup/base/NoticePopup.h"
#include "game/logic/GuildLogic.h"
#include "game/logic/MailLogic.h"
#include "platform/base/Strings.h"
#include "platform/display/Stage.h"
#include "platform/net/Http.h"
#include "platform/render/Renderer.h"
#include "robust/Secrets.h"

namespace gorvane {
namespace {

/// For the requests that a trickled answer's sending makes, as the client's own would take minutes.
constexpr std::chrono::milliseconds TRICKLE_DEADLINE{1000};

// The parts are joined only on failure, but callers evaluate them each time, so they must be valid
// even when the condition holds.
template <class... Parts>
void require(bool holds, const Parts&... complaint) {
    if (!holds) throw std::runtime_error(cat(complaint...));
}

/// What the player has, as the client believes it.
std::string holdings() {
    const Player& player = GameData::player;
    std::string all;
    // The space keeps level 1 with exp 23 apart from level 12 with exp 3.
    const auto note = [&all](const auto&... values) { ((all += cat(values, " ")), ...); };
    note(player.name, player.level, player.exp, player.gold, player.mana, player.cash, player.medal, player.territory,
         player.guild_id, GuildLogic::roster().size(), MailLogic::mail_map.size());
    for (int tier = 1; tier <= 4; ++tier) note(player.getCubeCount(tier));
    for (const auto& hero : GameData::hero_list) note(hero->id, hero->model_id, hero->exp);
    for (const auto& piece : GameData::equip_list) note(piece->id, piece->level, piece->hero_id);
    for (const auto& item : GameData::cash_item_list) note(item->amount);
    for (const auto& building : GameData::build_list) note(building->level);
    return all;
}

/// Whether a finger reaches any control, as it cannot through a window left lying across the screen.
bool somethingTakesTaps() {
    return std::ranges::any_of(Sight::all(), [](const Sight& sight) { return sight.tappable && sight.reach(); });
}

void befall(standin::Reply& reply, Mishap mishap, const std::string& real_answer) {
    switch (mishap) {
        case Mishap::refused: break;
        case Mishap::empty: reply.body = ""; break;
        case Mishap::not_xml: reply.body = "<html><body><h1>Bad gateway<br>\xff</body>"; break;
        // Cuts before the last tag, so the root is never closed: "<a><b/></a>" becomes "<a><b/>".
        case Mishap::cut_off: reply.body = real_answer.substr(0, real_answer.rfind('<')); break;
        case Mishap::http_500: reply = {500, real_answer}; break;
        case Mishap::dropped: reply.drop = true; break;
        case Mishap::trickled: reply.trickle_ms = 250; break;
    }
}

}  // namespace

Trial::Trial(Game& game, Renderer& renderer, const SenderGroup& group, const Sender& sender)
    : game_(game), renderer_(renderer), group_(group), sender_(sender) {}

void Trial::failing(Mishap mishap, const std::string& real_answer) {
    const std::string held = holdings();
    // Counted beforehand, so that a message already open is not taken for a new one.
    const auto messages = std::ranges::count(game_.popups(), "SimplePopup");
    // The stand-in does nothing either, so that the second try can succeed.
    game_.server().refuse(sender_.page, "invalid_access");
    // Copies of the handler share the flag, so one reply alone meets the mishap and later ones
    // pass untouched.
    game_.server().intercept(sender_.page, [=, first = std::make_shared<std::atomic<bool>>(true)](auto& reply) {
        if (first->exchange(false)) befall(reply, mishap, real_answer);
    });
    send(mishap == Mishap::trickled ? std::optional(TRICKLE_DEADLINE) : std::nullopt);
    watch(2);
    if (runIsEnding()) return;

    const bool told = std::ranges::count(game_.popups(), "SimplePopup") > messages;
    // A page that tells of refusals only has 1, and 1 & 2 is 0, so after a cut-off answer it must
    // stay silent.
    const bool due = sender_.tells & (mishap == Mishap::refused ? Sender::REFUSAL : Sender::FAILURE);
    require(told == due,
            told ? cat("it should be silent, but says: ", game_.textOf("text_message")) : "it says nothing");
    if (told) game_.tap("SimplePopup/btn_ok");
    if (group_.start == SenderGroup::TITLE) return;
    require(holdings() == held, "it changed ", held, " into ", holdings());
    watch(12);
    require(somethingTakesTaps(), "the next tap reaches nothing");
}

void Trial::succeeding() {
    // A page whose refusals are not looked at has taken this one for an answer, and gone on.
    if ((sender_.tells & Sender::REFUSAL) != 0) send();
    checkSound();
}

std::string Trial::spoiled(const Spoiler& spoiler, unsigned seed, bool roaming) {
    const auto real = std::make_shared<std::promise<std::string>>();
    const auto once = std::make_shared<std::once_flag>();
    // Repeats are spoiled too, or an answer that asks for itself again and again would go unnoticed.
    game_.server().intercept(sender_.page, [=](standin::Reply& reply) {
        // Must run before the body is overwritten, and only once, as a promise throws when set
        // again.
        std::call_once(*once, [&] { real->set_value(reply.body); });
        // Works on a copy, so each reply meets the dice in the same state and equal answers are
        // harmed alike.
        reply.body = Spoiler(spoiler).spoil(reply.body);
    });
    send();
    const std::string answer = real->get_future().get();
    require(MessageControl::checkMessage(Xml::parse(answer), true), "the real answer is ", answer);
    // Each call renders and checks only at its end, so two calls look at two moments, 14 frames on
    // and 50.
    watch(14);
    watch(36);
    game_.server().intercept(sender_.page, {});

    // Seeded only now, so the taps that follow depend on the seed alone.
    dice_.seed(seed);
    if (clearTheWay()) {
        tapTownTab();
        if (roaming) roam(seed);
    }
    return answer;
}

void Trial::send(std::optional<std::chrono::milliseconds> deadline) {
    const int sent = game_.countSent(sender_.page);
    // The old deadline returns before settle(), so the short one covers just the requests made
    // while the sender runs.
    const auto usual = deadline ? Http::setDeadline(*deadline) : std::chrono::milliseconds();
    sender_.send(game_);
    if (deadline) Http::setDeadline(usual);
    game_.settle();
    // Without this, a tap that missed its button would pass for a page that bore the mishap well.
    require(game_.countSent(sender_.page) > sent, "the page was not sent");
}

void Trial::watch(int frames) {
    game_.frames(frames);
    game_.settle();
    renderer_.render(Stage::root());
    checkSound();
}

void Trial::checkSound() {
    // Faults come first, as only the first complaint is thrown and a fault says more than a window
    // left up.
    require(Loop::faults().empty(), "fault: ", join(Loop::faults(), "; ").substr(0, 300));
    require(!LoadingControl::isLoading(), "the loading window stays up");
    require(!Loop::quitting(), "the run has ended");
    checkLog();
}

void Trial::checkLog() {
    const std::optional<std::string> secret = secretInTheLog(game_, true);
    require(!secret, "the log holds ", secret.value_or(""));
}

bool Trial::runIsEnding() const {
    // Goes by type, so popups derived from NoticePopup count too.
    return std::ranges::any_of(PopupControl::popups(),
                               [](const PopupPtr& popup) { return dynamic_cast<NoticePopup*>(popup.get()); });
}

/// Sits through and dismisses whatever covers the tabs. False where, with good reason, the player gets no further.
bool Trial::clearTheWay() {
    constexpr int PATIENCE = 400;
    for (int step = 0; step < PATIENCE; ++step) {
        const std::size_t popups = game_.popups().size();
        if (runIsEnding() || PageControl::isShown("intro") || PageControl::isShown("god_select")) return false;
        // Without the frame, an open popup ends the attempt at once; with none, steps 0 to 8 may
        // still bring the frame back.
        if (!PageControl::isShown("frame") && (popups > 0 || step > 8)) return false;
        const std::vector<Sight> tabs = game_.find("btn_logo");
        // LEVEL_POP is asked for separately, being a page that the popup count leaves out.
        if (popups == 0 && !tabs.empty() && tabs[0].reach() && !PageControl::pageAt(PageControl::LEVEL_POP))
            return true;

        if (game_.sees("WebView")) {
            game_.tap("WebView/btn_close");
        } else if (PageControl::isShown("battle")) {
            // With the usual 12 frames of the watch() below, this makes 120 a step, so a long
            // battle does not use up the patience.
            game_.frames(108);
        } else {
            if (popups > 0 || PageControl::isShown("chat")) game_.back();
            // Taps only if going back closed nothing: from two popups to one there is no tap, but
            // with none open and no chat it comes at once.
            if (game_.popups().size() == popups) touchSomething();
        }
        watch(game_.popups().size() < popups ? 1 : 12);
    }
    throw std::runtime_error(cat("the player is stuck at ", join(game_.pages(), " "), " ", join(game_.popups(), " ")));
}

void Trial::touchSomething() {
    std::vector<Point> points;
    for (const Sight& sight : Sight::all()) {
        if (const auto point = sight.tappable ? sight.reach() : std::nullopt) points.push_back(*point);
    }
    // A random choice keeps repeated calls from tapping one useless control for ever; the fixed
    // point serves when nothing can be reached.
    game_.tap(points.empty() ? Point{360, 640} : points[dice_() % points.size()]);
}

// Counts on clearTheWay() having returned true, which means that the tab can be reached.
void Trial::tapTownTab() {
    game_.press("btn_logo");
    require(PageControl::isShown("town"), "the tap that leads to the town does nothing");
    watch(1);
}

void Trial::roam(unsigned seed) {
    for (const char* key : LONE_PAGES) {
        game_.run([key] { PageControl::load(key); });
        // Checking after each page stops the walk where the fault arose, before the random play
        // can blur its cause.
        watch(2);
    }
    game_.monkey(seed, 25);
    watch(1);
}

}  // namespace gorvane
