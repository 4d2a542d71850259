/*
 * Serves bytes from memory to a decoder through SDL callbacks that lead back to this object. Its
 * streams share one position and one deadline, and a read past the deadline returns 0, as at the
 * end of the bytes.
 */
#include "platform/render/BoundedReading.h"

#include <algorithm>
#include <cstring>

#include "platform/base/ThreadTime.h"

namespace gorvane {

// The clock starts here, not at the first read, and counts one thread's time, so construct this on
// the thread that decodes.
BoundedReading::BoundedReading(std::string_view bytes, const std::atomic<bool>* dropped)
    : bytes_(bytes), dropped_(dropped), deadline_ms_(threadMs() + DEADLINE_MS) {}

BoundedReading::Stream BoundedReading::stream() {
    Stream stream(SDL_AllocRW(), SDL_RWclose);
    if (!stream) return stream;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = this;
    stream->size = [](SDL_RWops*) { return Sint64{-1}; };
    stream->seek = [](SDL_RWops* rw, Sint64 offset, int whence) { return of(rw).seek(offset, whence); };
    stream->read = [](SDL_RWops* rw, void* to, std::size_t size, std::size_t count) {
        return of(rw).read(to, size, count);
    };
    stream->write = [](SDL_RWops*, const void*, std::size_t, std::size_t) { return std::size_t{0}; };
    stream->close = [](SDL_RWops* rw) {
        // Frees the stream alone; the bytes belong to the caller.
        SDL_FreeRW(rw);
        return 0;
    };
    return stream;
}

bool BoundedReading::stopped() const {
    return stopped_ || overTime();
}

BoundedReading& BoundedReading::of(SDL_RWops* stream) {
    return *static_cast<BoundedReading*>(stream->hidden.unknown.data1);
}

bool BoundedReading::overTime() const {
    return threadMs() > deadline_ms_ || (dropped_ != nullptr && *dropped_);
}

Sint64 BoundedReading::seek(Sint64 offset, int whence) {
    const auto end = std::ssize(bytes_);
    const Sint64 from = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? static_cast<Sint64>(at_) : end;
    // The end itself is allowed but nothing beyond it, which keeps `at_` within the bytes and the
    // subtraction in read() from wrapping.
    if (from + offset < 0 || from + offset > end) return -1;
    at_ = static_cast<std::size_t>(from + offset);
    return from + offset;
}

std::size_t BoundedReading::read(void* to, std::size_t size, std::size_t count) {
    // The assignment is meant: once over time, every later read fails too. A size of 0 would
    // divide by zero below.
    if (size == 0 || stopped_ || (stopped_ = overTime())) return 0;
    // Whole items only: with 10 bytes left and a size of 4, two are copied and 2 bytes stay
    // unread.
    const std::size_t whole = std::min(count, (bytes_.size() - at_) / size);
    std::memcpy(to, bytes_.data() + at_, whole * size);
    at_ += whole * size;
    return whole;
}

}  // namespace gorvane
