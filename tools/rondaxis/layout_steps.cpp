/*
 * Computes each walk step as a base plus an increment times the step index, and tells the walks
 * when steps are sure to repeat.
 */
#include "layout_steps.h"

#include <cmath>

#include "random.h"
#include "vector3d.h"

namespace {

double DegreesToRadians(float degrees) { return degrees * kPi / 180; }

bool IsRange(double lo, double hi) { return !(std::fabs(lo - hi) < kLengthEpsilon); }

// lo, or a fresh random value between lo and hi when they differ.
double StepBase(double lo, double hi) {
  // An equal pair draws nothing, so it leaves the random sequence untouched.
  if (!IsRange(lo, hi)) return lo;
  return lo + RandomUnit() * (hi - lo);
}

}  // namespace

double NextHeightStep(const LayoutSettings& settings, int32_t j) {
  const double base = StepBase(settings.heightMin, settings.heightMax);
  // With an increment of 10 and a base of 50 the steps are 50, 60, 70.
  return static_cast<double>(settings.heightIncrement) * j + base;
}

double NextAngleStep(const LayoutSettings& settings, int32_t i, size_t recordCount) {
  if (settings.distributeEvenly) return kTwoPi / static_cast<double>(recordCount);
  const double base = StepBase(DegreesToRadians(settings.longitudeMin), DegreesToRadians(settings.longitudeMax));
  return DegreesToRadians(settings.longitudeIncrement) * i + base;
}

bool HeightStepsRepeat(const LayoutSettings& settings) {
  return settings.heightIncrement == 0 && !IsRange(settings.heightMin, settings.heightMax);
}

bool RowStepsRepeat(const LayoutSettings& settings) {
  // Compared in radians, as in NextAngleStep, so both agree on when a random draw happens.
  return settings.distributeEvenly ||
         !IsRange(DegreesToRadians(settings.longitudeMin), DegreesToRadians(settings.longitudeMax));
}

bool AngleStepsRepeat(const LayoutSettings& settings) {
  return settings.distributeEvenly || (RowStepsRepeat(settings) && settings.longitudeIncrement == 0);
}
