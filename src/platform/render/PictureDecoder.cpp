#include "platform/render/PictureDecoder.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>

#include "platform/base/ThreadTime.h"
#include "platform/loop/Loop.h"
#include "platform/render/Picture.h"

namespace gorvane {
namespace {

std::atomic<bool> delivering_manually = false;

struct Job {
    long id = 0;
    std::string bytes;
    std::shared_ptr<std::atomic<bool>> dropped;
};

/// What the loop's thread keeps of a decode until its answer runs.
struct Asked {
    PictureDecoder::Answer answer;
    PictureDecoder::Wanted wanted;
    std::shared_ptr<std::atomic<bool>> dropped;
};

struct Outcome {
    long id = 0;
    DrawingPtr picture;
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

class Worker {
public:
    ~Worker() {
        {
            const std::lock_guard lock(mutex_);
            jobs_.clear();
        }
        rest();
    }

    void add(Job job) {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }

    /// Starts the thread when there is work for it and it has ended.
    void wake() {
        {
            const std::lock_guard lock(mutex_);
            if (busy_ || jobs_.empty()) return;
            busy_ = true;
        }
        if (thread_.joinable()) thread_.join();
        thread_ = std::thread([this] { run(); });
    }

    /// Waits until every job has become an outcome and the thread has ended.
    void rest() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return !busy_; });
        lock.unlock();
        if (thread_.joinable()) thread_.join();
    }

    double takeLongestMs() {
        const std::lock_guard lock(mutex_);
        return std::exchange(longest_ms_, 0);
    }

    std::optional<Outcome> takeOutcome() {
        const std::lock_guard lock(mutex_);
        if (outcomes_.empty()) return std::nullopt;
        Outcome outcome = std::move(outcomes_.front());
        outcomes_.pop_front();
        return outcome;
    }

private:
    void run();
    std::optional<Job> nextJob();

    std::mutex mutex_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    std::deque<Outcome> outcomes_;
    bool busy_ = false;
    double longest_ms_ = 0;
    std::thread thread_;
};

Worker& worker() {
    static Worker worker;
    return worker;
}

void answer(const Outcome& outcome) {
    if (const auto waiting = answers().extract(outcome.id)) waiting.mapped().answer(outcome.picture);
}

void answerNext() {
    if (delivering_manually) return;
    if (const auto outcome = worker().takeOutcome()) answer(*outcome);
}

DrawingPtr decodeSafely(const Job& job) {
    if (*job.dropped) return nullptr;
    try {
        return Picture::decode(job.bytes, job.dropped.get());
    } catch (...) {
        return nullptr;
    }
}

void Worker::run() {
    while (const auto job = nextJob()) {
        const double start = threadMs();
        Outcome outcome{job->id, decodeSafely(*job)};
        const double took = threadMs() - start;
        {
            const std::lock_guard lock(mutex_);
            longest_ms_ = std::max(longest_ms_, took);
            outcomes_.push_back(std::move(outcome));
        }
        if (!delivering_manually) Loop::post(&answerNext);
    }
}

std::optional<Job> Worker::nextJob() {
    const std::lock_guard lock(mutex_);
    if (jobs_.empty()) {
        // The last thing that it does under the lock, so that `wake` may start the next thread at once.
        busy_ = false;
        idle_.notify_all();
        return std::nullopt;
    }
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    return job;
}

}  // namespace

void PictureDecoder::decode(std::string bytes, Answer answer, Wanted wanted) {
    static long last_id = 0;
    sweep();
    auto dropped = std::make_shared<std::atomic<bool>>(false);
    answers()[++last_id] = {std::move(answer), std::move(wanted), dropped};
    worker().add({last_id, std::move(bytes), std::move(dropped)});
    if (!delivering_manually) worker().wake();
}

int PictureDecoder::pending() {
    sweep();
    return static_cast<int>(answers().size());
}

double PictureDecoder::takeLongestDecodeMs() {
    return worker().takeLongestMs();
}

void PictureDecoder::deliverManually() {
    delivering_manually = true;
}

void PictureDecoder::deliver() {
    if (answers().empty()) return;
    sweep();
    worker().wake();
    worker().rest();
    while (const auto outcome = worker().takeOutcome()) Loop::runEvent([&] { answer(*outcome); });
}

}  // namespace gorvane
