/*
 * Draws from one process-wide engine, which starts from a system seed until seed sets another.
 */
#include "platform/base/Random.h"

#include <random>

namespace gorvane {
namespace {

std::mt19937& engine() {
    static std::mt19937 engine(Random::secure());
    return engine;
}

}  // namespace

void Random::seed(std::uint32_t seed) {
    engine().seed(seed);
}

double Random::next() {
    // The divisor is 2^32, one more than the engine's largest number, so 1 is never reached.
    return static_cast<double>(engine()()) / 4294967296.0;
}

std::uint32_t Random::secure() {
    return std::random_device("/dev/urandom")();
}

}  // namespace gorvane
