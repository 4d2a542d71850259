#include "platform/net/HttpWorker.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "platform/base/Strings.h"

namespace gorvane {
namespace {

/// Reading a document costs about 90 bytes for each of its tags, whatever its size in bytes: 16 MB of empty elements
/// would take 360 MB. The largest answer of the game has a few thousand tags, and a mailbox of thousands of mails some
/// hundred thousand; past this, an answer is refused unread.
constexpr long MOST_DOCUMENT_TAGS = 1'000'000;
/// An answer this small is read where it came, as waking the reader for it would cost more than reading it: the chat's
/// news every few seconds takes a few hundred bytes.
constexpr std::size_t MOST_BYTES_READ_AT_ONCE = 16 << 10;

/// Reads an answer as a document, or says why it is not one.
void readDocument(HttpResult& result) {
    if (std::ranges::count(result.body, '<') > MOST_DOCUMENT_TAGS) {
        result.document_error = cat("The answer holds more than ", MOST_DOCUMENT_TAGS, " tags");
    } else {
        result.document = Xml::parse(result.body, &result.document_error);
    }
    // The document holds all that the bytes did, and a large answer would be kept twice.
    if (result.document) std::string().swap(result.body);
}

}  // namespace

HttpWorker::HttpWorker(void (*on_outcome)()) : on_outcome_(on_outcome) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    sessions_ = curl_share_init();
    curl_share_setopt(sessions_, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
}

HttpWorker::~HttpWorker() {
    rest();
    for (const auto& [handle, running] : running_) curl_multi_remove_handle(multi_, handle);
    running_.clear();
    curl_multi_cleanup(multi_);
    curl_share_cleanup(sessions_);
    curl_global_cleanup();
}

void HttpWorker::rest() {
    if (thread_.joinable()) {
        thread_.request_stop();
        curl_multi_wakeup(multi_);
        thread_.join();
    }
    // It reads what has come before it ends.
    if (reader_.joinable()) {
        reader_.request_stop();
        reader_.join();
    }
}

void HttpWorker::start(Job job) {
    if (!thread_.joinable()) thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
    if (!reader_.joinable()) reader_ = std::jthread([this](const std::stop_token& stop) { read(stop); });
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    curl_multi_wakeup(multi_);
}

std::optional<HttpWorker::Outcome> HttpWorker::takeOutcome() {
    const std::lock_guard lock(mutex_);
    if (outcomes_.empty() || outcomes_.front().unread) return std::nullopt;
    Outcome outcome = std::move(outcomes_.front());
    outcomes_.pop_front();
    return outcome;
}

bool HttpWorker::hasOutcome() {
    const std::lock_guard lock(mutex_);
    return readyOutcomes() > 0;
}

std::size_t HttpWorker::readyOutcomes() const {
    const auto unread = std::ranges::find(outcomes_, true, &Outcome::unread);
    return static_cast<std::size_t>(unread - outcomes_.begin());
}

void HttpWorker::awaitOutcomes(std::size_t count, std::chrono::milliseconds patience) {
    std::unique_lock lock(mutex_);
    outcome_ready_.wait_for(lock, patience, [&] { return readyOutcomes() >= count; });
}

void HttpWorker::run(const std::stop_token& stop) {
    constexpr int LONGEST_SLEEP_MS = 3'600'000;
    while (!stop.stop_requested()) {
        int unfinished = 0;
        curl_multi_perform(multi_, &unfinished);
        collectFinished();
        while (const auto job = nextJob()) begin(*job);
        curl_multi_poll(multi_, nullptr, 0, running_.empty() ? LONGEST_SLEEP_MS : 1000, nullptr);
    }
}

std::optional<HttpWorker::Job> HttpWorker::nextJob() {
    const std::lock_guard lock(mutex_);
    if (jobs_.empty() || (jobs_.front().in_turn && !running_.empty())) return std::nullopt;
    Job job = std::move(jobs_.front());
    jobs_.erase(jobs_.begin());
    return job;
}

void HttpWorker::begin(const Job& job) {
    auto transfer = std::make_unique<HttpTransfer>(job.url, job.form, job.deadline, sessions_, job.on_kept_connection);
    CURL* handle = transfer->handle();
    std::vector<std::string> lent = cookies_.lend(handle);
    if (curl_multi_add_handle(multi_, handle) == CURLM_OK) {
        running_[handle] = {job.id, std::move(transfer), std::move(lent), job.document};
    } else {
        report({job.id, transfer->finish(CURLE_FAILED_INIT)});
    }
}

void HttpWorker::collectFinished() {
    int remaining = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &remaining)) {
        if (message->msg != CURLMSG_DONE) continue;
        const CURLcode code = message->data.result;
        const Running finished = std::move(running_.extract(message->easy_handle).mapped());
        curl_multi_remove_handle(multi_, finished.transfer->handle());
        HttpResult result = finished.transfer->finish(code);
        if (result.ok) cookies_.keep(finished.transfer->handle(), finished.lent_cookies);
        bool unread = result.ok && finished.document;
        if (unread && result.body.size() <= MOST_BYTES_READ_AT_ONCE && !waitingToBeRead()) {
            readDocument(result);
            unread = false;
        }
        report({finished.id, std::move(result), unread});
    }
}

void HttpWorker::report(Outcome outcome) {
    const bool unread = outcome.unread;
    {
        const std::lock_guard lock(mutex_);
        outcomes_.push_back(std::move(outcome));
    }
    if (unread) {
        document_came_.notify_one();
    } else {
        tellOfOutcome();
    }
}

void HttpWorker::read(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    const auto unread = [this] { return std::ranges::find(outcomes_, true, &Outcome::unread); };
    while (document_came_.wait(lock, stop, [&] { return unread() != outcomes_.end(); })) {
        // Only this thread changes an unread outcome, and none is taken before it is read, so it stays in place.
        Outcome& outcome = *unread();
        lock.unlock();
        readDocument(outcome.result);
        lock.lock();
        outcome.unread = false;
        lock.unlock();
        tellOfOutcome();
        lock.lock();
    }
}

bool HttpWorker::waitingToBeRead() {
    const std::lock_guard lock(mutex_);
    return std::ranges::find(outcomes_, true, &Outcome::unread) != outcomes_.end();
}

void HttpWorker::tellOfOutcome() {
    outcome_ready_.notify_all();
    on_outcome_();
}

}  // namespace gorvane
