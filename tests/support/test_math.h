// Angles in the units a test reads best, and points compared within a tolerance.
#pragma once

#include <array>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

inline double Radians(double degrees) { return degrees * 3.141592653589793 / 180; }
inline double Degrees(double radians) { return radians * 180 / 3.141592653589793; }

// Expects each of x, y and z within tolerance; Point is any type with x, y and z members,
// taken from actual alone so that expected may be written in braces. what names the point
// in a failure.
template <typename Point>
void ExpectNear(const Point& actual, const std::common_type_t<Point>& expected, double tolerance,
                const std::string& what = "") {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what << " x";
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what << " y";
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what << " z";
}

// The same for a host stream value: its first three components.
inline void ExpectNear(const std::array<double, 4>& actual, const std::array<double, 4>& expected,
                       double tolerance, const std::string& what = "") {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << what << " component " << i;
}
