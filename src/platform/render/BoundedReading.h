#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string_view>

#include <SDL_rwops.h>

namespace gorvane {

/// Bytes as a decoder reads them, which run dry once the decoding has taken its time on the thread that reads, or is
/// no longer wanted. Each format's decoder reads as it goes, a few kilobytes at a time, and fails on bytes that end too
/// soon, so that no picture, whatever its format, costs its thread much more than the deadline.
class BoundedReading {
public:
    using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

    /// Of the reading thread's own processor time for one picture. The game's art decodes in under 10 ms, and the
    /// largest picture kept in under 50 ms.
    static constexpr double DEADLINE_MS = 500;

    /// Reads until `dropped` is set, if given. The bytes must outlive the reading, and it the stream.
    BoundedReading(std::string_view bytes, const std::atomic<bool>* dropped);

    /// For one decoder; null when it cannot be made.
    Stream stream();
    /// Whether the reading was cut short, or the decoding has taken too long all the same.
    bool stopped() const;

private:
    static BoundedReading& of(SDL_RWops* stream);

    bool overTime() const;
    Sint64 seek(Sint64 offset, int whence);
    std::size_t read(void* to, std::size_t size, std::size_t count);

    std::string_view bytes_;
    const std::atomic<bool>* dropped_;
    double deadline_ms_;
    std::size_t at_ = 0;
    bool stopped_ = false;
};

}  // namespace gorvane
