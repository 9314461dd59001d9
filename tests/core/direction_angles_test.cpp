#include <cmath>
#include <initializer_list>

#include <gtest/gtest.h>

#include "direction_angles.h"

namespace {

constexpr double kPi = 3.141592653589793;

struct Case {
  const char* what;
  Vector3D in;
  Vector3D expected;
};

void ExpectEach(Vector3D (*f)(const Vector3D&), std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    const Vector3D actual = f(c.in);
    EXPECT_NEAR(actual.x, c.expected.x, 1e-9) << c.what;
    EXPECT_NEAR(actual.y, c.expected.y, 1e-9) << c.what;
    EXPECT_NEAR(actual.z, c.expected.z, 1e-9) << c.what;
  }
}

}  // namespace

TEST(ToSpherical, RadiusAzimuthFromZTowardsXInclinationFromY) {
  ExpectEach(ToSpherical, {
      {"+z", {0, 0, 2}, {2, 0, kPi / 2}},
      {"+x", {1, 0, 0}, {1, kPi / 2, kPi / 2}},
      {"-x wraps past pi", {-1, 0, 0}, {1, 3 * kPi / 2, kPi / 2}},
      {"+y has no azimuth", {0, 3, 0}, {3, 0, 0}},
      {"-y", {0, -1, 0}, {1, 0, kPi}},
      {"zero", {0, 0, 0}, {0, 0, 0}},
      {"below the zero length", {1e-13, 0, 0}, {0, 0, 0}},
  });
}

TEST(DirectionToAngles, AxisDirections) {
  ExpectEach(DirectionToAngles, {
      {"+z needs no turn", {0, 0, 1}, {0, 0, 0}},
      {"+x", {1, 0, 0}, {0, -90, 0}},
      {"-x", {-1, 0, 0}, {0, 90, 0}},
      {"+y", {0, 1, 0}, {-90, 0, 0}},
      {"-y", {0, -1, 0}, {90, 0, 0}},
      {"zero", {0, 0, 0}, {0, 0, 0}},
  });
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
