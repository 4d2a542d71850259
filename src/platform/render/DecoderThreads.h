#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/render/Drawing.h"

namespace gorvane {

/// A few threads that decode pictures, first asked first taken, so that a picture that costs its decoder the most that
/// it may holds back the others no more than the threads are busy with such. A thread lives only while there is
/// something to decode.
class DecoderThreads {
public:
    struct Job {
        long id = 0;
        std::string bytes;
        /// Set on the loop's thread once nobody waits for the picture.
        std::shared_ptr<std::atomic<bool>> dropped;
    };

    struct Outcome {
        long id = 0;
        DrawingPtr picture;
    };

    ~DecoderThreads();

    void add(Job job);
    /// Starts the threads that the jobs waiting need, up to their number; gives each new outcome to `done`, called
    /// on the decoding thread.
    void wake(void (*done)());
    /// Waits until every job has become an outcome and every thread has ended.
    void rest();

    /// The most processor time that one job has taken since the last call, in milliseconds.
    double takeLongestMs();
    /// The outcome that came first; with `lowest_id`, the one asked first.
    std::optional<Outcome> takeOutcome(bool lowest_id = false);

private:
    /// A picture that may cost 500 ms holds up the rest only while it occupies all of them.
    static constexpr std::size_t COUNT = 2;

    void run(std::size_t slot, void (*done)());
    std::optional<Job> nextJob(std::size_t slot);

    std::mutex mutex_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    std::vector<Outcome> outcomes_;
    std::array<bool, COUNT> busy_{};
    std::array<std::thread, COUNT> threads_;
    double longest_ms_ = 0;
};

}  // namespace gorvane
