// Shrinking layers so that their corners stay inside the cylinder.
#pragma once

#include <list>

#include "layer_record.h"
#include "vector3d.h"

namespace hoopspread {

// For each record: its transform from Position and Orientation, then the smallest share
// of the way from its centre to each corner that stays inside the cylinder of size
// (X, Y, Z). Scale x and y and the scaled size shrink by that share, the larger side to
// no less than one pixel. A record without width or height keeps its scale.
void ScaleLayersToFit(std::list<LayerRecord>& layers, const Vector3D& size);

}  // namespace hoopspread
