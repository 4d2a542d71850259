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
        /// Whether the answer is read as a document before it is given.
        bool document = false;
        /// Whether it may go to the server twice, and so over a connection kept from an earlier request.
        bool on_kept_connection = false;
    };
    struct Outcome {
        long id = 0;
        HttpResult result;
        /// A document still to be read, which holds back those behind it.
        bool unread = false;
    };

    /// `on_outcome` is called on the worker's thread, once for each outcome that is ready to be taken.
    explicit HttpWorker(void (*on_outcome)());
    ~HttpWorker();

    void start(Job job);
    /// Ends the thread; the next job begins another.
    void rest();

    /// In the order of arrival, each once it has been read.
    std::optional<Outcome> takeOutcome();
    bool hasOutcome();
    /// Until that many can be taken.
    void awaitOutcomes(std::size_t count, std::chrono::milliseconds patience);

private:
    struct Running {
        long id = 0;
        std::unique_ptr<HttpTransfer> transfer;
        std::vector<std::string> lent_cookies;
        bool document = false;
    };

    void run(const std::stop_token& stop);
    std::optional<Job> nextJob();
    void begin(const Job& job);
    void collectFinished();
    void report(Outcome outcome);
    /// Reads the documents that have come, one after another, on a thread of its own.
    void read(const std::stop_token& stop);
    std::size_t readyOutcomes() const;
    /// Whether an answer that came before is still being read, which one that comes now waits behind.
    bool waitingToBeRead();
    void tellOfOutcome();

    void (*on_outcome_)();
    CURLM* multi_ = nullptr;
    /// Shares what makes a second secure connection quicker.
    CURLSH* sessions_ = nullptr;
    CookieJar cookies_;
    std::map<CURL*, Running> running_;

    std::mutex mutex_;
    std::condition_variable outcome_ready_;
    std::condition_variable_any document_came_;
    std::vector<Job> jobs_;
    std::deque<Outcome> outcomes_;

    std::jthread thread_;
    std::jthread reader_;
};

}  // namespace gorvane
