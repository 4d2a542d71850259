#include "platform/render/PictureDecoder.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>

#include "platform/loop/Loop.h"
#include "platform/render/Picture.h"

namespace gorvane {
namespace {

std::atomic<bool> delivering_manually = false;

struct Job {
    long id = 0;
    std::string bytes;
};

struct Outcome {
    long id = 0;
    DrawingPtr picture;
};

/// Never destroyed, as what the answers hold must not outlive the other statics.
std::map<long, PictureDecoder::Answer>& answers() {
    static auto& answers = *new std::map<long, PictureDecoder::Answer>;
    return answers;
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
    std::thread thread_;
};

Worker& worker() {
    static Worker worker;
    return worker;
}

void answer(const Outcome& outcome) {
    if (const auto waiting = answers().extract(outcome.id)) waiting.mapped()(outcome.picture);
}

void answerNext() {
    if (delivering_manually) return;
    if (const auto outcome = worker().takeOutcome()) answer(*outcome);
}

DrawingPtr decodeSafely(std::string_view bytes) {
    try {
        return Picture::decode(bytes);
    } catch (...) {
        return nullptr;
    }
}

void Worker::run() {
    while (const auto job = nextJob()) {
        Outcome outcome{job->id, decodeSafely(job->bytes)};
        {
            const std::lock_guard lock(mutex_);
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

void PictureDecoder::decode(std::string bytes, Answer answer) {
    static long last_id = 0;
    answers()[++last_id] = std::move(answer);
    worker().add({last_id, std::move(bytes)});
    if (!delivering_manually) worker().wake();
}

int PictureDecoder::pending() {
    return static_cast<int>(answers().size());
}

ScopedSwitch PictureDecoder::deliverManually() {
    return ScopedSwitch(delivering_manually);
}

void PictureDecoder::deliver() {
    if (answers().empty()) return;
    worker().wake();
    worker().rest();
    while (const auto outcome = worker().takeOutcome()) Loop::runEvent([&] { answer(*outcome); });
}

}  // namespace gorvane
