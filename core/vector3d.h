// A point or direction in 3D, double precision.
#pragma once

#include <cmath>

struct Vector3D {
  double x = 0;
  double y = 0;
  double z = 0;

  // Unit length in place; a vector of length at most 1e-12 (or NaN) becomes zero.
  void Normalize();
  // The angle in [0, pi] to other; 0 when either vector is (nearly) zero.
  double AngleTo(const Vector3D& other) const;
};

inline Vector3D operator+(const Vector3D& a, const Vector3D& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vector3D operator-(const Vector3D& a, const Vector3D& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vector3D operator*(const Vector3D& a, double s) { return {a.x * s, a.y * s, a.z * s}; }
inline double Dot(const Vector3D& a, const Vector3D& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vector3D Cross(const Vector3D& a, const Vector3D& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Length(const Vector3D& v) { return std::sqrt(Dot(v, v)); }

// Arc cosine clamped to its domain: x <= -1 gives pi, x >= 1 gives 0; NaN passes through.
double SafeAcos(double x);
// The azimuth of a horizontal offset (x, z) of length r > 0: from +z towards +x, in
// [0, 2 pi]. Callers test r against kLengthEpsilon first.
double HorizontalAzimuth(double x, double z, double r);
// The angle from a to b, negated unless a x b falls on the side of c (a product of 0 or
// NaN negates it too).
double SignedAngle(const Vector3D& a, const Vector3D& b, const Vector3D& c);

// The one zero band of the geometry: lengths, and differences of lengths and angles,
// within it count as zero (each test says whether its bound is inside).
constexpr double kLengthEpsilon = 1e-12;
// The smallest normal single-precision magnitude: the zero band of products and dot products.
constexpr double kFloatMinNormal = 1.1754943508222875e-38;

// Inline: the ring's sizing passes normalise in their innermost loop.
inline void Vector3D::Normalize() {
  const double length = std::sqrt(x * x + y * y + z * z);
  if (length > kLengthEpsilon) {
    const double inverse = 1.0 / length;
    x *= inverse;
    y *= inverse;
    z *= inverse;
  } else {
    x = y = z = 0;
  }
}
// A unit copy, as Normalize makes it.
inline Vector3D Normalized(Vector3D v) {
  v.Normalize();
  return v;
}
