// Where the host shows a layer: the properties that place it, read from the host, and the
// one transform that takes a point of the layer into the composition.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "host.h"
#include "model.h"

namespace hostsim {

struct Point3 {
  double x = 0;
  double y = 0;
  double z = 0;
};

inline Point3 Plus(const Point3& a, const Point3& b, double k = 1) { return {a.x + k * b.x, a.y + k * b.y, a.z + k * b.z}; }
inline Point3 Minus(const Point3& a, const Point3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline double Dot(const Point3& a, const Point3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Point3 Cross(const Point3& a, const Point3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline bool Finite(const Point3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
// The direction of v, or the zero vector for one too short (or too long) to have one.
inline Point3 Unit(const Point3& v) {
  const double length = std::sqrt(Dot(v, v));
  return length > 1e-12 && std::isfinite(length) ? Point3{v.x / length, v.y / length, v.z / length} : Point3{};
}

struct LayerPose {
  std::string name;
  LayerType type = LayerType::kAV;
  bool threeD = true;
  bool hasSource = false;  // text and shape layers have no source, so no size the host knows
  bool arranged = false;   // selected, or a copy of a layer: what a plug-in lays out
  double width = 0;
  double height = 0;
  Vec4 anchor{0, 0, 0, 0};
  Vec4 position{0, 0, 0, 0};
  Vec4 scale{100, 100, 100, 0};
  Vec4 orientation{0, 0, 0, 0};
  Vec4 rotation{0, 0, 0, 0};  // X, Y and Z Rotation in x, y, z
};

// Every layer of the composition, top to bottom, at the current time.
std::vector<LayerPose> ReadPoses(const Host& host);

// The host's layer transform. A layer point (pixels, origin at the layer's top left, y down)
// less the Anchor Point is scaled by Scale (percent), turned by X/Y/Z Rotation and then by
// Orientation, and moved to Position. Each turn goes about z first, then y, then x, as the
// plug-ins' layer transform does, so that both agree on where a layer lies. A 2D layer
// keeps only its Z Rotation and lies in z = 0.
class LayerTransform {
 public:
  explicit LayerTransform(const LayerPose& pose);
  Point3 Map(const Point3& layer_point) const;
  // A direction of the layer (no anchor, scale or translation): where a camera faces.
  Point3 Turn(const Point3& direction) const;

 private:
  double turn_[3][3];   // Orientation x Rotation
  double linear_[3][3];  // turn_ x Scale
  Point3 anchor_;
  Point3 position_;
};

}  // namespace hostsim
