#include "ring_layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "cylinder_geometry.h"
#include "shared/facing_angles.h"
#include "matrix3d.h"

namespace {

constexpr int kSizingPasses = 5;
constexpr int kAimingRounds = 5;
// A chord midpoint this close to the centre gives no usable direction.
constexpr double kMinMidpointLength = 0.01;

bool AllFinite(const Vector3D& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// a - b wrapped into (-pi, pi]: which way round b lies from a.
double AzimuthDifference(double a, double b) {
  double d = a - b;
  if (d > kPi) d -= kTwoPi;
  if (d <= -kPi) d += kTwoPi;
  return d;
}

// The chain of layers around one ellipse size: centre, direction of travel and outward
// normal of each segment.
struct Ring {
  std::vector<Vector3D> centre, direction, normal;
  std::vector<double> width;

  Vector3D Start(size_t j) const { return centre[j] - direction[j] * (width[j] / 2); }
  Vector3D End(size_t j) const { return centre[j] + direction[j] * (width[j] / 2); }
  bool IsFinite() const {
    for (size_t j = 0; j < centre.size(); ++j) {
      if (!AllFinite(centre[j]) || !AllFinite(normal[j])) return false;
    }
    return true;
  }
};

class RingBuilder {
 public:
  RingBuilder(const LayoutSettings& settings, std::vector<double> widths, double b, double k)
      : settings(settings), b(b), k(k) {
    ring.width = std::move(widths);
    const size_t n = ring.width.size();
    ring.centre.resize(n);
    ring.direction.resize(n);
    ring.normal.resize(n);
    turnToTravel = Matrix3D::Rotation({0, 1, 0}, kPi / 2);
    travelToOutward = turnToTravel.Inverse();
  }

  // Lays the chain around the ellipse of perimeter estimate s; returns the estimate
  // corrected by the gap between the chain's two ends.
  double Pass(double s, double perimeterOfUnit);
  // Turns the last layer to fill the gap left before the first. False when the gap is
  // empty or the last layer has no width, which keep the chain as it was.
  bool Close(double& gapLength);

  Ring ring;

 private:
  Vector3D FirstCentre(double rx, double rz) const;

  const LayoutSettings& settings;
  double b;
  double k;
  Matrix3D turnToTravel;
  Matrix3D travelToOutward;
  Vector3D o1, o2;  // the last intersections; they stand in when a line misses
};

Vector3D RingBuilder::FirstCentre(double rx, double rz) const {
  if (settings.beginFront) return {0, 0, rz};
  if (settings.beginBack) return {0, 0, -rz};
  if (settings.beginLeft) return {-rx, 0, 0};
  return {rx, 0, 0};
}

double RingBuilder::Pass(double s, double perimeterOfUnit) {
  const double rx = s / perimeterOfUnit;
  const double rz = k * rx;
  const Vector3D semiAxes = {rx, b, rz};
  const size_t n = ring.width.size();
  ring.centre[0] = FirstCentre(rx, rz);
  ring.normal[0] = Normalized(ring.centre[0]);
  ring.direction[0] = turnToTravel.Transform(ring.normal[0]);
  for (size_t j = 1; j < n; ++j) {
    const Vector3D q = ring.End(j - 1);
    ring.direction[j] = Normalized(q * -1.0);
    for (int round = 0; round < kAimingRounds; ++round) {
      IntersectLineEllipsoid(q, ring.direction[j], semiAxes, o1, o2);
      Vector3D mid = (o1 + o2) * 0.5;
      const double midLength = Length(mid);
      if (midLength <= kLengthEpsilon || midLength < kMinMidpointLength) {
        mid = travelToOutward.Transform(o2 - o1);
      }
      IntersectLineEllipsoid({0, 0, 0}, Normalized(mid), semiAxes, o1, o2);
      ring.direction[j] = Normalized(o2 - q);
    }
    // The rounds aim by direction alone: centre and normal are those of the last.
    ring.centre[j] = q + ring.direction[j] * (ring.width[j] / 2);
    ring.normal[j] = travelToOutward.Transform(ring.direction[j]);
  }
  const Vector3D start = ring.Start(0);
  const Vector3D end = ring.End(n - 1);
  const double sign =
      AzimuthDifference(ToCylindrical(start).azimuth, ToCylindrical(end).azimuth) > 0 ? 1.0 : -1.0;
  double gap = Length(start - end);
  if (gap <= kLengthEpsilon) gap = 0;
  o1 = end;
  o2 = start;
  return s + (0 - sign * gap);
}

bool RingBuilder::Close(double& gapLength) {
  const size_t last = ring.width.size() - 1;
  const Vector3D start = ring.Start(0);
  const Vector3D previousEnd = ring.End(last - 1);
  const Vector3D v = start - previousEnd;
  gapLength = Length(v);
  if (gapLength <= kLengthEpsilon || ring.width[last] == 0) return false;
  ring.direction[last] = {v.x / gapLength, v.y / gapLength, v.z / gapLength};
  ring.centre[last] = (previousEnd + start) * 0.5;
  ring.normal[last] = travelToOutward.Transform(ring.direction[last]);
  return true;
}

}  // namespace

int32_t IntersectLineEllipsoid(const Vector3D& p, const Vector3D& d, const Vector3D& semiAxes,
                               Vector3D& near, Vector3D& far) {
  const double sx2 = semiAxes.x * semiAxes.x;
  const double sy2 = semiAxes.y * semiAxes.y;
  const double sz2 = semiAxes.z * semiAxes.z;
  const double m = d.x * d.x / sx2 + d.y * d.y / sy2 + d.z * d.z / sz2;
  const double o = (p.x * d.x / sx2 + p.y * d.y / sy2 + p.z * d.z / sz2) / m;
  const double disc = o * o - (p.x * p.x / sx2 + p.y * p.y / sy2 + p.z * p.z / sz2 - 1) / m;
  // A zero direction (or a degenerate ellipsoid) defines no line: a miss.
  if (!(disc >= 0)) return 0;
  const double s = std::sqrt(disc);
  near = p + d * (-o - s);
  far = p + d * (s - o);
  return 2;
}

size_t ArrangeRing(const LayoutSettings& settings, std::list<LayerRecord>& layers) {
  const size_t n = layers.size();
  if (n < 3) return 0;
  std::vector<double> widths;
  for (const LayerRecord& record : layers) widths.push_back(record.scaledWidth);
  double s = 0;
  for (double w : widths) s += w;
  const double widest = std::max(0.0, *std::max_element(widths.begin(), widths.end()));
  if (!(s > 0) || widest / 3 > s) return 0;
  const double a = static_cast<double>(settings.boxX) / 2;
  const double b = static_cast<double>(settings.boxY) / 2;
  const double c = static_cast<double>(settings.boxZ) / 2;
  if (a < kLengthEpsilon || b < kLengthEpsilon || c < kLengthEpsilon) return 0;
  const double k = c / a;
  // The perimeter of the ellipse with semi-axes 1 and k (Ramanujan's first approximation).
  const double perimeterOfUnit = ((k + 1) * 1.5 - std::sqrt(k)) * kPi;

  RingBuilder builder(settings, std::move(widths), b, k);
  for (int pass = 0; pass < kSizingPasses; ++pass) {
    // An estimate of exactly 0 collapses the ellipse: every line misses and the layers
    // would stack. A negative one only turns the semi-axes' sign, which the intersections
    // square away, so the chain carries on with it.
    if (s == 0) return 0;
    s = builder.Pass(s, perimeterOfUnit);
  }
  double gapLength = 0;
  const bool closed = builder.Close(gapLength);
  const Ring& ring = builder.ring;
  if (!ring.IsFinite()) return 0;

  size_t j = 0;
  for (LayerRecord& record : layers) {
    if (j == n - 1 && closed) {
      const double f = gapLength / record.scaledWidth;
      record.scale.x = record.scale.x * f;
      record.scaledWidth = static_cast<int32_t>(record.scaledWidth * f);
    }
    FacingAngles(ring.normal[j], record.orientation, settings.inward);
    ToCompPosition(settings, ring.centre[j], record.position);
    ++j;
  }
  return n;
}
