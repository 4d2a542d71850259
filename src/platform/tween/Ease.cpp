/*
 * Maps elapsed share to covered share with plain formulas, and looks them up by name for callers
 * that hold the easing as text. The "Out" curves are their "In" curves turned about.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

#include "platform/base/Strings.h"

namespace gorvane::Ease {

// clang-format off
double linear(double t) { return t; }
double quadIn(double t) { return t * t; }
// Runs the "In" curve backwards from the end, so a quarter of the time covers 1 - 0.75 * 0.75 =
// 0.4375 of the way.
double quadOut(double t) { return 1 - quadIn(1 - t); }
double quartIn(double t) { return std::pow(t, 4); }
double quartOut(double t) { return 1 - quartIn(1 - t); }
double quintIn(double t) { return std::pow(t, 5); }
double quintOut(double t) { return 1 - quintIn(1 - t); }
double strongIn(double t) { return quintIn(t); }
double strongOut(double t) { return quintOut(t); }
// Dips below 0 before it rises: at 0.5 it gives 0.25 * (0.5 - 0.85) = -0.0875, so setters must
// bear values outside the range.
double backIn(double t) { return t * t * (t + 1.7 * (t - 1)); }
double backOut(double t) { return 1 - backIn(1 - t); }
double sineInOut(double t) { return (1 - std::cos(t * std::numbers::pi)) / 2; }
double hold(double t) { return t < 1 ? 0 : 1; }
// clang-format on

Easing named(std::string_view name) {
    constexpr std::pair<std::string_view, double (*)(double)> ALL[] = {
        {"linear", linear},     {"quadIn", quadIn},       {"quadOut", quadOut},   {"quartIn", quartIn},
        {"quartOut", quartOut}, {"quintIn", quintIn},     {"quintOut", quintOut}, {"backIn", backIn},
        {"backOut", backOut},   {"sineInOut", sineInOut}, {"hold", hold}};
    for (const auto& [known, easing] : ALL) {
        if (known == name) return easing;
    }
    throw std::runtime_error(cat("no easing \"", name, "\""));
}

}  // namespace gorvane::Ease
