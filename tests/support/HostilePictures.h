#pragma once

#include <string>

namespace gorvane {

/// A PNG of that size that is whole and true: black, one bit a pixel, and compressed about 1,200 to 1. A few hundred
/// kilobytes of it decode into gigabytes.
std::string blackPng(long width, long height);
/// A PNG of one pixel in colour whose header claims that size.
std::string pngClaiming(long width, long height);
/// A progressive grey JPEG of that side, whole and valid but for repeating its scans: after the one that gives every
/// block its colour come that many, each a few bytes, that say again that no block has any detail, and each of which
/// the decoder pays for with a walk over every block.
std::string progressiveJpeg(long side, int empty_scans);
/// A small JPEG whose frame header claims that size.
std::string jpegClaiming(long width, long height);

}  // namespace gorvane
