/*
 * Jobs queue up under `mutex_`; a thread started by `wake` takes them one at a time through
 * `nextJob`, decodes without the lock and leaves the result for `takeOutcome`. The thread handles
 * are not under that mutex: `wake` and `rest` touch them outside it, so those two must not run at
 * the same time.
 */
#include "platform/render/DecoderThreads.h"

#include <algorithm>
#include <utility>

#include "platform/base/ThreadTime.h"
#include "platform/render/Picture.h"

namespace gorvane {
namespace {

DrawingPtr decodeSafely(const DecoderThreads::Job& job) {
    if (*job.dropped) return nullptr;
    // An exception that left the thread's function would end the whole program, so a failed decode
    // becomes a null picture, as a dropped job does.
    try {
        return Picture::decode(job.bytes, job.dropped.get());
    } catch (...) {
        return nullptr;
    }
}

}  // namespace

DecoderThreads::~DecoderThreads() {
    {
        const std::lock_guard lock(mutex_);
        // With the queue empty, the threads stop after the picture at hand.
        jobs_.clear();
    }
    rest();
}

void DecoderThreads::add(Job job) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
}

void DecoderThreads::wake(void (*done)()) {
    for (std::size_t slot = 0; slot < COUNT; ++slot) {
        {
            const std::lock_guard lock(mutex_);
            const auto busy = static_cast<std::size_t>(std::ranges::count(busy_, true));
            // Busy threads come back for more, so one waiting job and one busy thread start no
            // other; two waiting jobs would.
            if (jobs_.size() <= busy) return;
            if (busy_[slot]) continue;
            busy_[slot] = true;
        }
        // A free slot may still hold the thread that last ran there, and assigning over a joinable
        // one would terminate the program.
        if (threads_[slot].joinable()) threads_[slot].join();
        threads_[slot] = std::thread([this, slot, done] { run(slot, done); });
    }
}

void DecoderThreads::rest() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return std::ranges::none_of(busy_, [](bool busy) { return busy; }); });
    lock.unlock();
    for (std::thread& thread : threads_) {
        if (thread.joinable()) thread.join();
    }
}

double DecoderThreads::takeLongestMs() {
    const std::lock_guard lock(mutex_);
    return std::exchange(longest_ms_, 0);
}

std::optional<DecoderThreads::Outcome> DecoderThreads::takeOutcome(bool lowest_id) {
    const std::lock_guard lock(mutex_);
    if (outcomes_.empty()) return std::nullopt;
    const auto taken = lowest_id ? std::ranges::min_element(outcomes_, {}, &Outcome::id) : outcomes_.begin();
    Outcome outcome = std::move(*taken);
    outcomes_.erase(taken);
    return outcome;
}

void DecoderThreads::run(std::size_t slot, void (*done)()) {
    while (const auto job = nextJob(slot)) {
        const double start = threadMs();
        Outcome outcome{job->id, decodeSafely(*job)};
        const double took = threadMs() - start;
        {
            const std::lock_guard lock(mutex_);
            longest_ms_ = std::max(longest_ms_, took);
            outcomes_.push_back(std::move(outcome));
        }
        // Called without the lock, so that it may call `takeOutcome` itself.
        if (done != nullptr) done();
    }
}

std::optional<DecoderThreads::Job> DecoderThreads::nextJob(std::size_t slot) {
    const std::lock_guard lock(mutex_);
    if (jobs_.empty()) {
        // The last thing that it does under the lock, so that `wake` may start the next thread at once.
        busy_[slot] = false;
        idle_.notify_all();
        return std::nullopt;
    }
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    return job;
}

}  // namespace gorvane
