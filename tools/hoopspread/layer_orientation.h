// Turning the placed layers: fixed planes, the camera's facing, random angles, or
// relative to the cylinder's surface at each layer.
#pragma once

#include <list>

#include "layer_record.h"
#include "vector3d.h"

namespace hoopspread {

// The Layer Orientation mode chosen; kKeep leaves every orientation as read.
enum class LayerOrientation {
  kKeep,
  kPlaneXY,
  kPlaneXZ,
  kPlaneYZ,
  kTowardsCamera,
  kRandom,
  kOutward,  // facing the outward normal of the surface
  kInward,   // the same normal, turned half round
  kTangent,  // facing along the surface, round the axis
  kAzimuth,  // lying flat, turned by the layer's angle about the axis
};

// The surface directions at a layer's model point (x, depth), for a cylinder whose
// cross-section has the semi-axes a (x) and b (depth). All horizontal, unit or zero.
//
// The normal of the ellipse with the cylinder's proportions through the point, pointing
// away from the axis; (1, 0, 0) or (-1, 0, 0) on the x axis, by the sign of x.
Vector3D OutwardNormal(double x, double depth, double a, double b);
// The direction from the axis to the point, turned a quarter round the height axis;
// zero on the axis.
Vector3D SurfaceTangent(double x, double depth);
// The angle in [0, 2 pi) from +depth to the point, measured towards -x; 0 on the axis.
double Azimuth(double x, double depth);

// Sets the orientation of every record by mode; size is (X, Y, Z) of the cylinder.
// kTowardsCamera copies cameraFacing whole; kRandom draws three values per record.
void OrientLayers(std::list<LayerRecord>& layers, LayerOrientation mode, const Vector3D& size,
                  const LayerStreamValue& cameraFacing);

}  // namespace hoopspread
