/*
 * Times work on the steady clock, reduces samples to a percentile and prints table rows. Each row
 * above its limit is also kept in one list for the whole process, which missedLimits hands out
 * once the measuring is over.
 */
#include "Measure.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>

#include <unistd.h>

#include "platform/base/Strings.h"
#include "platform/render/Renderer.h"

namespace gorvane {

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // Needs at least one sample and a share from 0 to 1. Of 21 samples, 0.5 picks index 10, the
    // middle one.
    return samples.at(toInt(share * static_cast<double>(samples.size() - 1)));
}

double frameCopyMs(const Renderer& renderer) {
    const auto pixels = renderer.pixels();
    // Filling the vector with zeros touches its pages before the timing starts.
    std::vector<std::uint32_t> copy(pixels.size());
    std::vector<double> samples(200);
    for (double& sample : samples) {
        sample = millisecondsOf([&] { std::memcpy(copy.data(), pixels.data(), pixels.size_bytes()); });
    }
    return percentile(samples, 0.5);
}

double residentMb() {
    double total_pages = 0;
    double resident_pages = 0;
    // The first field is read only to get past it to the second, the resident pages.
    std::ifstream("/proc/self/statm") >> total_pages >> resident_pages;
    return resident_pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

namespace {

std::vector<std::string> missed;

}  // namespace

void report(const std::string& what, double value, const std::string& unit, double limit, int digits) {
    std::cout << cat("| ", what, " | ", toFixed(value, digits), unit.empty() ? "" : " ", unit, " | ", limit,
                     value > limit ? " (missed)" : "", " |")
              << std::endl;
    // A value equal to its limit passes, so a limit of 0 allows exactly nothing.
    if (value > limit) missed.push_back(what);
}

const std::vector<std::string>& missedLimits() {
    return missed;
}

}  // namespace gorvane
