#pragma once

#include <functional>
#include <string_view>

namespace gorvane {

/// Maps the elapsed share of a motion, 0 to 1, to the share of the way covered.
using Easing = std::function<double(double)>;

namespace Ease {

double linear(double t);
double quadIn(double t);
double quadOut(double t);
double quartIn(double t);
double quartOut(double t);
double quintIn(double t);
double quintOut(double t);
double strongIn(double t);
double strongOut(double t);
double backIn(double t);
double backOut(double t);
double sineInOut(double t);
/// Stays, then jumps at the end.
double hold(double t);

/// One of the above; throws for any other name.
Easing named(std::string_view name);

}  // namespace Ease
}  // namespace gorvane
