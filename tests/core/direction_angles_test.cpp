#include <cmath>

#include <gtest/gtest.h>

#include "assistant_dlg.h"

namespace {

constexpr double kPi = 3.141592653589793;

void ExpectNear(const Vector3D& actual, const Vector3D& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-9) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-9) << what;
}

}  // namespace

TEST(ToSpherical, RadiusAzimuthFromZTowardsXInclinationFromY) {
  struct Case {
    const char* what;
    Vector3D v;
    Vector3D expected;
  } cases[] = {
      {"+z", {0, 0, 2}, {2, 0, kPi / 2}},
      {"+x", {1, 0, 0}, {1, kPi / 2, kPi / 2}},
      {"-x wraps past pi", {-1, 0, 0}, {1, 3 * kPi / 2, kPi / 2}},
      {"+y has no azimuth", {0, 3, 0}, {3, 0, 0}},
      {"-y", {0, -1, 0}, {1, 0, kPi}},
      {"zero", {0, 0, 0}, {0, 0, 0}},
      {"below the zero length", {1e-13, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) ExpectNear(ToSpherical(c.v), c.expected, c.what);
}

TEST(DirectionToAngles, AxisDirections) {
  struct Case {
    const char* what;
    Vector3D d;
    Vector3D expected;
  } cases[] = {
      {"+z needs no turn", {0, 0, 1}, {0, 0, 0}},
      {"+x", {1, 0, 0}, {0, -90, 0}},
      {"-x", {-1, 0, 0}, {0, 90, 0}},
      {"+y", {0, 1, 0}, {-90, 0, 0}},
      {"-y", {0, -1, 0}, {90, 0, 0}},
      {"zero", {0, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) ExpectNear(DirectionToAngles(c.d), c.expected, c.what);
}

TEST(DirectionToAngles, UpwardDirectionsTurnXNegative) {
  for (const Vector3D& d : {Vector3D{0.3, 0.5, 0.8}, Vector3D{-0.6, 0.1, -0.2}, Vector3D{0.2, 0.9, -0.4}}) {
    Vector3D unit = d;
    unit.Normalize();
    const Vector3D angles = DirectionToAngles(unit);
    EXPECT_LE(angles.x, 0) << d.x << " " << d.y << " " << d.z;
    EXPECT_TRUE(std::isfinite(angles.y) && std::isfinite(angles.z));
  }
}
