/*
 * One atomic counter holds both what rooms reserve and what `hold` adds. A room reserves its bytes
 * while it is constructed and gives back the same number when it goes; `hold` itself does not look
 * at the bound.
 */
#include "platform/render/PictureRoom.h"

#include <atomic>

namespace gorvane {
namespace {

std::atomic<std::size_t> held_bytes = 0;

int timesFor(std::size_t whole, std::size_t left) {
    for (int times = 1; times <= PictureRoom::MOST_SHRINKING; times *= 2) {
        // With 20,000,000 bytes left, a picture of 4000 by 3000 needs 48,000,000 whole and
        // 12,000,000 at half its width and height, so this returns 2.
        if (whole / static_cast<std::size_t>(times * times) <= left) return times;
    }
    return 0;
}

}  // namespace

PictureRoom::PictureRoom(const PictureSize& size) {
    const auto whole = static_cast<std::size_t>(size.width * size.height) * 4;
    std::size_t held = held_bytes;
    // When another thread changed the count meanwhile, the exchange reloads `held`, and the
    // shrinking is chosen anew from it.
    do {
        times_ = timesFor(whole, held < MOST_HELD_BYTES ? MOST_HELD_BYTES - held : 0);
        bytes_ = times_ == 0 ? 0 : whole / static_cast<std::size_t>(times_ * times_);
    } while (times_ != 0 && !held_bytes.compare_exchange_weak(held, held + bytes_));
}

PictureRoom::~PictureRoom() {
    held_bytes -= bytes_;
}

void PictureRoom::hold(std::size_t bytes) {
    held_bytes += bytes;
}

void PictureRoom::release(std::size_t bytes) {
    held_bytes -= bytes;
}

std::size_t PictureRoom::held() {
    return held_bytes;
}

}  // namespace gorvane
