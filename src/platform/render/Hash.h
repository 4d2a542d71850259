/*
 * Mixes values one after another into a running 64-bit state, compound types field by field, so
 * that the order of the values counts as well as the values.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/display/Color.h"
#include "platform/display/Geometry.h"

namespace gorvane {

/// Folds the values that make up a drawing's look into 64 bits.
class Hash {
public:
    template <class... Values>
    explicit Hash(const Values&... values) {
        add(values...);
    }

    template <class... Values>
    void add(const Values&... values) {
        (mix(values), ...);
    }

    std::uint64_t value() const { return state_; }

private:
    void mix(std::uint64_t value) {
        state_ = (state_ ^ value) * 0x9E3779B97F4A7C15;
        state_ = (state_ ^ state_ >> 32) * 0xD6E8FEB86659FD93;
        state_ ^= state_ >> 32;
    }
    // By bits rather than by value: 0.0 and -0.0 compare equal but are mixed in as different
    // numbers.
    void mix(double value) { mix(std::bit_cast<std::uint64_t>(value)); }
    void mix(int value) { mix(static_cast<std::uint64_t>(value)); }
    void mix(std::string_view text) { mix(std::uint64_t{std::hash<std::string_view>()(text)}); }
    void mix(const Color& c) { add(c.r, c.g, c.b, c.a); }
    void mix(const Rect& r) { add(r.x, r.y, r.w, r.h); }
    void mix(const Matrix& m) { add(m.a, m.b, m.c, m.d, m.tx, m.ty); }
    // Only the address counts: equal matrices at two addresses differ here, and one whose contents
    // change in place does not.
    void mix(const ColorMatrix* tone) { mix(std::uint64_t{reinterpret_cast<std::uintptr_t>(tone)}); }
    void mix(const Paint& paint) {
        // The count goes in ahead of the stops: direction 1 with two stops mixes in 1 + 4 * 2 = 9.
        mix(static_cast<int>(paint.direction) + 4 * static_cast<int>(paint.stops.size()));
        for (const Paint::Stop& stop : paint.stops) add(stop.at, stop.color);
    }

    std::uint64_t state_ = 0x243F6A8885A308D3;
};

}  // namespace gorvane
