#pragma once

#include <cstddef>

#include "platform/render/Picture.h"

namespace gorvane {

/// The bound of what the decoded pixels of all pictures alive take together, whoever shows or keeps them, and the room
/// that one picture takes in it, from before it is decoded until it holds its pixels, so that two decoded at once
/// cannot both take the last of it.
class PictureRoom {
public:
    /// Half as much again as the resource cache keeps of pictures that no screen shows, itself five times what the
    /// screens of a long game show at once.
    static constexpr std::size_t MOST_HELD_BYTES = 96UL << 20;
    /// A picture that would take the pictures alive past the bound is kept at half its width and height, or a quarter,
    /// or an eighth; smaller than that, it is not kept at all.
    static constexpr int MOST_SHRINKING = 8;

    /// As much as a picture of that size needs, shrunk as little as the room left allows.
    explicit PictureRoom(const PictureSize& size);
    PictureRoom(const PictureRoom&) = delete;
    PictureRoom& operator=(const PictureRoom&) = delete;
    ~PictureRoom();

    /// How many times narrower and lower the picture is to be kept; 0 when there is no room for it.
    int times() const { return times_; }

    /// Counts the pixels that a picture holds, for as long as it lives.
    static void hold(std::size_t bytes);
    static void release(std::size_t bytes);
    static std::size_t held();

private:
    int times_ = 0;
    std::size_t bytes_ = 0;
};

}  // namespace gorvane
