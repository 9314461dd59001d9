// Placing layer records inside a pyramid, orienting them and fitting them into it, over
// plain option values. MainDlg's arrange steps read the dialog and run these.
#pragma once

#include <list>

#include "layer_record.h"
#include "pyramid.h"
#include "vector3d.h"

namespace apexfold {

// One axis row of the Distance group, in composition pixels.
struct AxisDistance {
  double min = 0;
  double max = 0;
  double increment = 0;
};
struct Distance {
  AxisDistance x, y, z;
};

// The Layer Orientation radio chosen; kKeep when it is "None" or nothing is checked.
enum class LayerOrientation { kKeep, kPlaneXY, kPlaneXZ, kPlaneYZ, kTowardsCamera, kRandom };

// Tries a layer on the surface gets to step back inside before it stays where it is.
constexpr int kStepBackTries = 10000;

// The stepped walk from start: each record moves on from the previous one by its step,
// stops on the surface when the step leaves the pyramid, and from there looks for a
// random step back inside.
void DistributeStepped(std::list<LayerRecord>& layers, const Pyramid& pyramid, const Distance& distance,
                       const Vector3D& start);
// Whether no try of the k-th step from `from` can land inside the pyramid: the box of
// points the step can reach lies clearly outside it, with room for float rounding. False
// when that cannot be shown.
bool StepsCannotReach(const Pyramid& pyramid, const Distance& distance, int k, const Vector3D& from);
// Uniform heights, uniform across the cross-section at each height.
void DistributeRandomly(std::list<LayerRecord>& layers, const Vector3D& boxSize);
void OrientLayers(std::list<LayerRecord>& layers, LayerOrientation mode, const LayerStreamValue& cameraFacing);
// Shrinks each layer about its centre until both diagonals lie inside the pyramid.
void ScaleLayersToFit(std::list<LayerRecord>& layers, const Pyramid& pyramid);
// The share of the half diagonal halfLength, from the centre of p1 to p2 along its line,
// that stays inside every face plane.
double DiagonalFitFactor(const Pyramid& pyramid, const Vector3D& p1, const Vector3D& p2, double halfLength);

}  // namespace apexfold
