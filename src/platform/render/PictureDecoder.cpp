/*
 * Keeps the answer of each decode on the loop's thread, under an id, while its bytes go to the
 * decoding threads. A finished decode posts an event that takes one outcome and runs the answer
 * its id finds. With manual delivery nothing is woken or posted, and `deliver` does both steps
 * itself. A dropped decode keeps its entry, and counts as pending, until its outcome arrives.
 */
#include "platform/render/PictureDecoder.h"

#include <atomic>
#include <map>
#include <memory>
#include <utility>

#include "platform/loop/Loop.h"
#include "platform/render/DecoderThreads.h"

namespace gorvane {
namespace {

std::atomic<bool> delivering_manually = false;

/// What the loop's thread keeps of a decode until its answer runs.
struct Asked {
    PictureDecoder::Answer answer;
    PictureDecoder::Wanted wanted;
    std::shared_ptr<std::atomic<bool>> dropped;
};

/// Never destroyed, as what the answers hold must not outlive the other statics.
std::map<long, Asked>& answers() {
    static auto& answers = *new std::map<long, Asked>;
    return answers;
}

/// Drops the decodes that nobody waits for.
void sweep() {
    for (auto& [id, asked] : answers()) {
        if (!*asked.dropped && (!asked.answer || (asked.wanted && !asked.wanted()))) *asked.dropped = true;
    }
}

DecoderThreads& threads() {
    static DecoderThreads threads;
    return threads;
}

void answer(const DecoderThreads::Outcome& outcome) {
    // Taken out of the map before it runs, so that an answer that asks for another decode meets a
    // map without its own entry.
    if (const auto waiting = answers().extract(outcome.id)) waiting.mapped().answer(outcome.picture);
}

void answerNext() {
    // Asked again here, as the switch may have been set after this event was posted; the outcome
    // is then left for `deliver`.
    if (delivering_manually) return;
    if (const auto outcome = threads().takeOutcome()) answer(*outcome);
}

/// On a decoding thread.
void postAnswer() {
    if (!delivering_manually) Loop::post(&answerNext);
}

}  // namespace

void PictureDecoder::decode(std::string bytes, Answer answer, Wanted wanted) {
    static long last_id = 0;
    sweep();
    auto dropped = std::make_shared<std::atomic<bool>>(false);
    // The flag is copied here and moved only below, so that the sweep and the decoding side share
    // one.
    answers()[++last_id] = {std::move(answer), std::move(wanted), dropped};
    threads().add({last_id, std::move(bytes), std::move(dropped)});
    if (!delivering_manually) threads().wake(&postAnswer);
}

int PictureDecoder::pending() {
    sweep();
    return static_cast<int>(answers().size());
}

double PictureDecoder::takeLongestDecodeMs() {
    return threads().takeLongestMs();
}

ScopedSwitch PictureDecoder::deliverManually() {
    return ScopedSwitch(delivering_manually);
}

void PictureDecoder::deliver() {
    if (answers().empty()) return;
    sweep();
    threads().wake(&postAnswer);
    threads().rest();
    while (const auto outcome = threads().takeOutcome(true)) Loop::runEvent([&] { answer(*outcome); });
}

}  // namespace gorvane
