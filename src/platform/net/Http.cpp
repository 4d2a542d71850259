#include "platform/net/Http.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <utility>
#include <vector>

#include "platform/loop/Loop.h"
#include "platform/net/HttpWorker.h"

namespace gorvane {
namespace {

/// The largest answers the game meets, a reference list or a full-screen picture, are under 1 MB; a second-generation
/// phone line brings 5 to 10 KB a second.
constexpr std::chrono::minutes DEADLINE{3};

std::atomic<bool> delivering_manually = false;
std::atomic<bool> sending_in_turn = false;
std::chrono::milliseconds deadline = DEADLINE;

/// Never destroyed, as what the completions hold must not outlive the other statics.
std::map<long, Http::Completion>& completions() {
    static auto& completions = *new std::map<long, Http::Completion>;
    return completions;
}

void complete(const HttpWorker::Outcome& outcome) {
    if (const auto done = completions().extract(outcome.id)) done.mapped()(outcome.result);
}

HttpWorker& worker();

void completeNext() {
    if (delivering_manually) return;
    if (const auto outcome = worker().takeOutcome()) complete(*outcome);
    // Those that came in behind a document being read are told of once, when it is, and each is an event of its own.
    if (worker().hasOutcome()) Loop::post(&completeNext);
}

HttpWorker& worker() {
    static HttpWorker worker([] {
        if (!delivering_manually) Loop::post(&completeNext);
    });
    return worker;
}

void send(const std::string& url, std::optional<std::string> form, Http::Completion done, Http::Body body,
          Http::Twice twice) {
    static long last_id = 0;
    completions()[++last_id] = std::move(done);
    worker().start({last_id, url, std::move(form), sending_in_turn, deadline, body == Http::Body::document,
                    twice == Http::Twice::harmless});
}

}  // namespace

void Http::get(const std::string& url, Completion done, Body body, Twice twice) {
    send(url, std::nullopt, std::move(done), body, twice);
}

void Http::post(const std::string& url, const std::string& form, Completion done, Body body) {
    send(url, form, std::move(done), body, Twice::harmful);
}

int Http::inFlight() {
    return static_cast<int>(completions().size());
}

void Http::reset() {
    completions().clear();
}

ScopedSwitch Http::deliverManually() {
    return ScopedSwitch(delivering_manually);
}

ScopedSwitch Http::sendInTurn() {
    return ScopedSwitch(sending_in_turn);
}

std::chrono::milliseconds Http::setDeadline(std::chrono::milliseconds time) {
    return std::exchange(deadline, time);
}

void Http::rest(int patience_ms) {
    worker().awaitOutcomes(completions().size(), std::chrono::milliseconds(patience_ms));
    worker().rest();
}

void Http::deliver(int patience_ms) {
    if (completions().empty()) return;
    worker().awaitOutcomes(completions().size(), std::chrono::milliseconds(patience_ms));
    std::vector<HttpWorker::Outcome> outcomes;
    while (auto outcome = worker().takeOutcome()) outcomes.push_back(std::move(*outcome));
    std::ranges::sort(outcomes, {}, &HttpWorker::Outcome::id);
    for (const auto& outcome : outcomes) Loop::runEvent([&] { complete(outcome); });
}

}  // namespace gorvane
