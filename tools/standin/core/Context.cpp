/*
 * Carries one request over its own copy of the saved game. Sections opened from the state live as
 * separate structs until takeState writes them back and moves the state out, so that call must
 * come after all changes. The random generator is borrowed, and its sequence runs on from one
 * request to the next.
 */
#include "standin/core/Context.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "standin/core/Site.h"
#include "standin/core/Text.h"

namespace standin {

void refuse(std::string code) {
    throw Refusal{std::move(code)};
}

void require(bool condition, const char* code) {
    if (!condition) refuse(code);
}

Context::Context(const Site& pages, const Received& received, State saved, double time, std::mt19937& random)
    : site(pages), request(received), now(time), state(std::move(saved)), random_(random) {}

int Context::integer(const std::string& name) const {
    return toInt(text(name));
}

std::vector<int> Context::integers(const std::string& name) const {
    std::vector<int> numbers;
    for (const std::string& value : request.all(name)) numbers.push_back(toInt(value));
    return numbers;
}

int Context::secondsUntil(double moment) const {
    // Rounding up keeps 0.2 seconds from reading as 0, and the upper bound keeps the cast within
    // int.
    return static_cast<int>(std::clamp(std::ceil(moment - now), 0.0, 1e9));
}

int Context::today() const {
    return static_cast<int>(now / 86400);
}

int Context::random(int low, int high) {
    // An empty range gives `low`, so pick on an empty list asks for element 0 and `at` throws.
    return high <= low ? low : std::uniform_int_distribution(low, high)(random_);
}

bool Context::chance(double probability) {
    return std::uniform_real_distribution()(random_) < probability;
}

void Context::startOver(bool veteran) {
    // Sections left open would be written over the new game by takeState. References to them end
    // here, while `player` and `town` stay valid because `state` is assigned in place.
    sections_.clear();
    state = {};
    for (const auto& seed : site.on_seed) seed(*this, veteran);
}

State Context::takeState() {
    for (const auto& [key, open] : sections_) state.sections[key] = open.save();
    return std::move(state);
}

std::string Context::answerText() const {
    std::ostringstream out;
    document_.save(out, "", pugi::format_raw);
    return out.str();
}

}  // namespace standin
