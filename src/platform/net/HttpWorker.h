#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/CookieJar.h"
#include "platform/net/HttpTransfer.h"

namespace gorvane {

/// The thread that does all the waiting on sockets. Only numbers and bytes cross to it and back, never callbacks.
class HttpWorker {
public:
    struct Job {
        long id = 0;
        std::string url;
        std::optional<std::string> form;
        /// Waits until every earlier job has finished.
        bool in_turn = false;
        /// For the whole exchange, from the sending.
        std::chrono::milliseconds deadline{0};
    };
    struct Outcome {
        long id = 0;
        HttpResult result;
    };

    /// `on_outcome` is called on the worker's thread, once for each outcome that is ready to be taken.
    explicit HttpWorker(void (*on_outcome)());
    ~HttpWorker();

    void start(Job job);
    /// Ends the thread; the next job begins another.
    void rest();

    /// In the order of arrival.
    std::optional<Outcome> takeOutcome();
    void awaitOutcomes(std::size_t count, std::chrono::milliseconds patience);

private:
    struct Running {
        long id = 0;
        std::unique_ptr<HttpTransfer> transfer;
        std::vector<std::string> lent_cookies;
    };

    void run(const std::stop_token& stop);
    std::optional<Job> nextJob();
    void begin(const Job& job);
    void collectFinished();
    void report(Outcome outcome);

    void (*on_outcome_)();
    CURLM* multi_ = nullptr;
    /// Shares what makes a second secure connection quicker.
    CURLSH* sessions_ = nullptr;
    CookieJar cookies_;
    std::map<CURL*, Running> running_;

    std::mutex mutex_;
    std::condition_variable outcome_ready_;
    std::vector<Job> jobs_;
    std::deque<Outcome> outcomes_;

    std::jthread thread_;
};

}  // namespace gorvane
