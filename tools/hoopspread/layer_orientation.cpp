/*
 * Derives each record's angles from the chosen mode and, for the surface modes, from where the
 * record already lies. Positions must therefore be final before OrientLayers runs. The helpers
 * work on the model point (x, depth) and return a direction, which FacingAngles turns into angles,
 * or an angle that is used directly.
 */
#include "layer_orientation.h"

#include <cmath>

#include "angles.h"
#include "matrix3d.h"
#include "random.h"
#include "shared/facing_angles.h"

namespace hoopspread {

namespace {

const Vector3D kHeightAxis = {0, 1, 0};

Vector3D TurnAboutHeight(const Vector3D& direction, double angle) {
  return Matrix3D::Rotation(kHeightAxis, angle).Transform(direction);
}

void SetAngles(LayerStreamValue& orientation, double x, double y, double z) {
  orientation.x = x;
  orientation.y = y;
  orientation.z = z;
}

}  // namespace

Vector3D OutwardNormal(double x, double depth, double a, double b) {
  // The slope below divides by depth, so points on the x axis are answered here; the centre itself
  // counts as +x.
  if (!(std::fabs(depth) > kLengthEpsilon)) return {x < 0 ? -1.0 : 1.0, 0, 0};
  // The ellipse's tangent at the point, turned a quarter round to the outside.
  const Vector3D tangent = Normalized({1, 0, -(b * b * x) / (a * a * depth)});
  // The tangent always points towards +x, so the outer side depends on the sign of depth. At x = 0
  // and positive depth, (1, 0, 0) turns into (0, 0, 1).
  return TurnAboutHeight(tangent, depth < 0 ? kHalfPi : -kHalfPi);
}

// Perpendicular to the radius, not to the ellipse's normal; the two agree on a circle and at the
// ends of the semi-axes.
Vector3D SurfaceTangent(double x, double depth) {
  return TurnAboutHeight(Normalized({x, 0, depth}), kHalfPi);
}

// Not the core's HorizontalAzimuth: this angle runs the other way round (towards -x) and
// comes from the normalised direction by AngleTo, which gives other bits.
double Azimuth(double x, double depth) {
  const Vector3D d = Normalized({x, 0, depth});
  const double phi = Vector3D{0, 0, 1}.AngleTo(d);
  // AngleTo cannot tell left from right, so +x is mirrored: x = -1 gives pi / 2, x = 1 gives 3 pi
  // / 2.
  return d.x > 0 ? kTwoPi - phi : phi;
}

void OrientLayers(std::list<LayerRecord>& layers, LayerOrientation mode, const Vector3D& size,
                  const LayerStreamValue& cameraFacing) {
  if (mode == LayerOrientation::kKeep) return;
  const double a = size.x / 2;
  const double b = size.z / 2;
  for (LayerRecord& record : layers) {
    LayerStreamValue& o = record.orientation;
    const double x = record.position.x;
    // Undoes the sign change made when the position was stored.
    const double depth = -record.position.z;
    switch (mode) {
      case LayerOrientation::kPlaneXY:
        SetAngles(o, 0, 0, 0);
        break;
      case LayerOrientation::kPlaneXZ:
        SetAngles(o, -90, 0, 0);
        break;
      case LayerOrientation::kPlaneYZ:
        SetAngles(o, 0, -90, 0);
        break;
      case LayerOrientation::kTowardsCamera:
        o = cameraFacing;
        break;
      case LayerOrientation::kRandom: {
        // Separate statements fix the order of the draws; C++ leaves the evaluation order of call
        // arguments open.
        const double ax = RandomUnit() * 360;
        const double ay = RandomUnit() * 360;
        SetAngles(o, ax, ay, RandomUnit() * 360);
        break;
      }
      case LayerOrientation::kOutward:
      case LayerOrientation::kInward:
        FacingAngles(OutwardNormal(x, depth, a, b), o, mode == LayerOrientation::kInward);
        break;
      case LayerOrientation::kTangent:
        FacingAngles(SurfaceTangent(x, depth), o, false);
        break;
      case LayerOrientation::kAzimuth:
        // The -90 degrees about x lays the layer flat as in kPlaneXZ; the azimuth then goes into
        // z.
        SetAngles(o, kDegreesPerRadian * -kHalfPi, kDegreesPerRadian * 0, kDegreesPerRadian * Azimuth(x, depth));
        break;
      case LayerOrientation::kKeep:
        break;
    }
  }
}

}  // namespace hoopspread
