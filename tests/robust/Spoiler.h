#pragma once

#include <optional>
#include <random>
#include <string>

#include "platform/data/Xml.h"

namespace gorvane {

/// Harms the elements of an answer, which stays well-formed. The same seed always does the same harm.
class Spoiler {
public:
    enum class Harm { removed, doubled, junk, huge, negative, unknown, mixed };

    /// Rounds take turns in how much they harm: a third of the elements, all, one part of the answer, a tenth.
    Spoiler(Harm harm, int round, unsigned seed);

    std::string spoil(const std::string& body);

private:
    std::string write(const Xml& element, int percent);
    std::optional<Harm> roll(int percent);
    std::string valueFor(std::optional<Harm> harm, const std::string& real);

    Harm harm_;
    int round_;
    std::mt19937 dice_;
};

}  // namespace gorvane
