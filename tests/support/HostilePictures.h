#pragma once

#include <string>

namespace gorvane {

/// A PNG of that size that is whole and true: black, one bit a pixel, and compressed about 1,200 to 1. A few hundred
/// kilobytes of it decode into gigabytes.
std::string blackPng(long width, long height);
/// A PNG of one pixel in colour whose header claims that size.
std::string pngClaiming(long width, long height);
/// A small JPEG whose frame header claims that size.
std::string jpegClaiming(long width, long height);

}  // namespace gorvane
