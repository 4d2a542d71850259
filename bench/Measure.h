#pragma once

#include <functional>
#include <string>
#include <vector>

namespace gorvane {

class Renderer;

double millisecondsOf(const std::function<void()>& work);
double percentile(std::vector<double> samples, double share);

/// The median time, in milliseconds, of copying one frame of the renderer's size: the unit of drawing costs.
double frameCopyMs(const Renderer& renderer);

/// Resident memory in megabytes.
double residentMb();

/// Prints a row of the table.
void report(const std::string& what, double value, const std::string& unit, double limit, int digits = 1);
/// What the rows reported so far measured above their limits.
const std::vector<std::string>& missedLimits();

/// The platform alone, on a scene of 7 panels, 60 figures and 60 texts.
void measureScene();
/// The real screens, played against the stand-in.
void measureGame();
/// The game left alone in a real window on the real clock: the town at first and after that many minutes, hidden,
/// covered, and a still screen.
void measureIdle(double minutes);

}  // namespace gorvane
