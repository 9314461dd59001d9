#include "pyramid_layout.h"

#include <algorithm>
#include <cmath>

#include "shared/layer_fit.h"
#include "polygon3d.h"
#include "random.h"

namespace apexfold {
namespace {

constexpr int kDrawsPerStep = 3;

double AxisStep(const AxisDistance& axis, int k, double u) {
  return k * axis.increment + (axis.min + u * (axis.max - axis.min));
}

// The k-th step: three draws, x, y and z, also when they cannot matter.
Vector3D Step(const Distance& distance, int k) {
  const double ux = RandomUnit();
  const double uy = RandomUnit();
  const double uz = RandomUnit();
  return {AxisStep(distance.x, k, ux), AxisStep(distance.y, k, uy), AxisStep(distance.z, k, uz)};
}

// With Min equal to Max on every axis every try is the same point.
bool StepsAreFixed(const Distance& d) { return d.x.min == d.x.max && d.y.min == d.y.max && d.z.min == d.z.max; }

void SetPosition(LayerRecord& record, const Vector3D& p) {
  record.position = {};
  record.position.x = p.x;
  record.position.y = p.y;
  record.position.z = p.z;
}

// From a point on the surface: the first of the tries that lands inside, or false.
bool StepBackInside(const Pyramid& pyramid, const Distance& distance, int k, const Vector3D& from, Vector3D& to) {
  if (StepsCannotReach(pyramid, distance, k, from)) {
    // Every try would fail: leave the generator where all of them would.
    SkipRandomDraws(kDrawsPerStep * kStepBackTries);
    return false;
  }
  if (StepsAreFixed(distance)) {
    // The tries cannot differ: test one, and leave the generator where all of them would.
    to = from + Step(distance, k);
    if (pyramid.Contains(to)) return true;
    SkipRandomDraws(kDrawsPerStep * (kStepBackTries - 1));
    return false;
  }
  for (int tries = 0; tries < kStepBackTries; ++tries) {
    to = from + Step(distance, k);
    if (pyramid.Contains(to)) return true;
  }
  return false;
}

// The box [lo, hi] of reachable values along one axis of the k-th step.
void StepRange(const AxisDistance& axis, int k, double from, double& lo, double& hi) {
  const double base = from + k * axis.increment;
  lo = base + std::min(axis.min, axis.max);
  hi = base + std::max(axis.min, axis.max);
}

// Extents within which single-precision products neither overflow nor vanish, so that
// a point farther than the margin from a triangle is also outside its float image.
constexpr double kSmallestExtent = 1e-6;
constexpr double kLargestCoordinate = 1e30;
// Distance from the triangle, relative to the largest coordinate involved, beyond which
// float rounding of the point, the vertices and the edge tests cannot bring a point inside.
constexpr double kRelativeMargin = 1e-4;

struct Interval {
  double lo, hi;
};

// Whether every point of the rectangle u x v lies farther than margin outside the
// triangle: separated along u, along v, or beyond one edge's line. NaN proves nothing.
bool RectangleMissesTriangle(const Interval& u, const Interval& v, const double tu[3], const double tv[3],
                             double margin) {
  const double tuMin = std::min({tu[0], tu[1], tu[2]}), tuMax = std::max({tu[0], tu[1], tu[2]});
  const double tvMin = std::min({tv[0], tv[1], tv[2]}), tvMax = std::max({tv[0], tv[1], tv[2]});
  if (u.lo > tuMax + margin || u.hi < tuMin - margin) return true;
  if (v.lo > tvMax + margin || v.hi < tvMin - margin) return true;
  const double cornersU[4] = {u.lo, u.hi, u.lo, u.hi};
  const double cornersV[4] = {v.lo, v.lo, v.hi, v.hi};
  for (int e = 0; e < 3; ++e) {
    const int a = e, b = (e + 1) % 3, c = (e + 2) % 3;
    const double du = tu[b] - tu[a], dv = tv[b] - tv[a];
    const double length = std::sqrt(du * du + dv * dv);
    const double inward = du * (tv[c] - tv[a]) - dv * (tu[c] - tu[a]);
    if (!(length > 0) || inward == 0 || !std::isfinite(inward)) continue;
    bool allBeyond = true;
    for (int q = 0; q < 4 && allBeyond; ++q) {
      const double side = du * (cornersV[q] - tv[a]) - dv * (cornersU[q] - tu[a]);
      // Outward is the side away from the third vertex.
      const double outward = inward > 0 ? -side : side;
      allBeyond = outward > margin * length;
    }
    if (allBeyond) return true;
  }
  return false;
}

}  // namespace

bool StepsCannotReach(const Pyramid& pyramid, const Distance& distance, int k, const Vector3D& from) {
  Interval x, y, z;
  StepRange(distance.x, k, from.x, x.lo, x.hi);
  StepRange(distance.y, k, from.y, y.lo, y.hi);
  StepRange(distance.z, k, from.z, z.lo, z.hi);
  // Contains tests the float images of the vertices, so reason about those.
  const Vector3D* v = pyramid.vertices;
  const auto f = [](double value) { return static_cast<double>(static_cast<float>(value)); };
  const double hx = std::fabs(f(v[3].x)), hy = std::fabs(f(v[0].y)), hz = std::fabs(f(v[2].z));
  const double extents[3] = {hx, hy, hz};
  double largest = 0;
  for (double e : extents) {
    if (!(e >= kSmallestExtent && e <= kLargestCoordinate)) return false;
    largest = std::max(largest, e);
  }
  for (double bound : {x.lo, x.hi, y.lo, y.hi, z.lo, z.hi}) {
    if (!(std::fabs(bound) <= kLargestCoordinate)) return false;
    largest = std::max(largest, std::fabs(bound));
  }
  const double margin = kRelativeMargin * largest;
  // The solid is the points inside both outlines, seen along x (z, y) and along z (x, y).
  const double alongXU[3] = {f(v[1].z), f(v[2].z), f(v[0].z)}, alongXV[3] = {f(v[1].y), f(v[2].y), f(v[0].y)};
  const double alongZU[3] = {f(v[2].x), f(v[3].x), f(v[0].x)}, alongZV[3] = {f(v[2].y), f(v[3].y), f(v[0].y)};
  return RectangleMissesTriangle(z, y, alongXU, alongXV, margin) ||
         RectangleMissesTriangle(x, y, alongZU, alongZV, margin);
}

void DistributeStepped(std::list<LayerRecord>& layers, const Pyramid& pyramid, const Distance& distance,
                       const Vector3D& start) {
  if (layers.empty()) return;
  auto record = layers.begin();
  Vector3D p = start;
  SetPosition(*record, p);
  bool inside = pyramid.Contains(p);
  PyramidCrossings crossings(pyramid);
  int k = 1;
  for (++record; record != layers.end(); ++record, ++k) {
    const Vector3D prev = p;
    if (inside) {
      p = prev + Step(distance, k);
      if (!pyramid.Contains(p)) {
        Vector3D first, second;
        if (crossings.Intersect(prev, p, first, second) == 1) {
          p = first;
          inside = false;
        } else {
          p = prev;
        }
      }
    } else {
      Vector3D next;
      if (StepBackInside(pyramid, distance, k, prev, next)) {
        p = next;
        inside = true;
      } else {
        p = prev;
      }
    }
    SetPosition(*record, p);
  }
}

void DistributeRandomly(std::list<LayerRecord>& layers, const Vector3D& box) {
  for (LayerRecord& record : layers) {
    const double u1 = RandomUnit();
    const double u2 = RandomUnit();
    const double u3 = RandomUnit();
    const double h = u1 * box.y;
    const double s = h / box.y;
    const double a = s * box.x / 2;
    const double b = s * box.z / 2;
    SetPosition(record, {-a + u2 * (2 * a), box.y / 2 - h, -b + u3 * (2 * b)});
  }
}

void OrientLayers(std::list<LayerRecord>& layers, LayerOrientation mode, const LayerStreamValue& cameraFacing) {
  if (mode == LayerOrientation::kKeep) return;
  for (LayerRecord& record : layers) {
    LayerStreamValue& o = record.orientation;
    switch (mode) {
      case LayerOrientation::kPlaneXY:
        o.x = 0, o.y = 0, o.z = 0;
        break;
      case LayerOrientation::kPlaneXZ:
        o.x = -90, o.y = 0, o.z = 0;
        break;
      case LayerOrientation::kPlaneYZ:
        o.x = 0, o.y = -90, o.z = 0;
        break;
      case LayerOrientation::kTowardsCamera:
        o = cameraFacing;
        break;
      case LayerOrientation::kRandom:
        o.x = RandomUnit() * 360;
        o.y = RandomUnit() * 360;
        o.z = RandomUnit() * 360;
        break;
      case LayerOrientation::kKeep:
        break;
    }
  }
}

double DiagonalFitFactor(const Pyramid& pyramid, const Vector3D& p1, const Vector3D& p2, double e) {
  // The faces with side 4 wound (4, 1, 0): only their planes matter here.
  static const PyramidFace kFitFaces[5] = {
      {3, {1, 2, 0}}, {3, {2, 3, 0}}, {3, {3, 4, 0}}, {3, {4, 1, 0}}, {4, {1, 2, 3, 4}},
  };
  const Vector3D centre = (p1 + p2) * 0.5;
  Vector3D direction = p1 - p2;
  direction.Normalize();
  double worst = 0;
  for (const PyramidFace& face : kFitFaces) {
    Vector3D polygon[4];
    pyramid.FaceVertices(face, polygon);
    const Vector3D normal = PolygonNormal(polygon, face.count);
    Vector3D hit;
    double over = 0;
    if (IntersectLinePlane(centre, direction, polygon[0], normal, hit)) {
      const Vector3D toHit = hit - centre;
      double d = Length(toHit);
      if (d <= kLengthEpsilon) d = 0;
      if (d < e) over = e - d;
    }
    worst = std::max(worst, over);
  }
  return (e - worst) / e;
}

void ScaleLayersToFit(std::list<LayerRecord>& layers, const Pyramid& pyramid) {
  ShrinkLayersToFit(layers, [&pyramid](const LayerRecord& record, const PlacedCorners& c) {
    const double w = record.scaledWidth;
    const double h = record.scaledHeight;
    // In double: the squares of 32-bit sizes need not fit 32 bits.
    const double e = std::sqrt(w * w + h * h) / 2;
    return std::min(DiagonalFitFactor(pyramid, c[0], c[1], e), DiagonalFitFactor(pyramid, c[2], c[3], e));
  });
}

}  // namespace apexfold
