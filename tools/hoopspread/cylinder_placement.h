// Placing layers inside an elliptic cylinder centred on the origin, its axis along the
// height: a stepped walk around the axis, or a random scatter.
//
// The layouts compute in a model frame (x, height, depth) and write Position as
// (x, -height, -depth). Only position.x, .y and .z are written.
#pragma once

#include <cstdint>
#include <list>

#include "layer_record.h"
#include "vector3d.h"

namespace hoopspread {

// The step settings of the walk, as the dialog holds them (single-precision values).
// Each quantity steps by Min + u * (Max - Min) plus Increment times the record's index.
struct CylinderSteps {
  double angleMin = 0, angleMax = 0, angleIncrement = 0;           // degrees
  double heightMin = 0, heightMax = 0, heightIncrement = 0;        // pixels
  double distanceMin = 0, distanceMax = 0, distanceIncrement = 0;  // pixels from the axis
};

// The walk: each record turns further about the axis and climbs, heights clamped to the
// cylinder; each takes its own distance from the axis, clamped to the ellipse. The first
// record sits at angle 0 and height 0 and is bounded by the ellipse from above only.
// size is (X, Y, Z): the two diameters and the height. Draws from the shared generator.
void PlaceStepped(std::list<LayerRecord>& layers, const Vector3D& size, const CylinderSteps& steps);

// Reseeds the shared generator with seed, then gives each record a uniform height and
// angle and a radius that is a uniform fraction of the ellipse's, so layers gather
// towards the axis. Three draws per record.
void PlaceRandomly(std::list<LayerRecord>& layers, const Vector3D& size, int32_t seed);

}  // namespace hoopspread
