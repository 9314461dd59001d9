/*
 * Supplies ShrinkLayersToFit with the cylinder's measure of how far a layer's corners may reach.
 */
#include "cylinder_fit.h"

#include <algorithm>

#include "shared/layer_fit.h"
#include "corner_fit.h"

namespace hoopspread {

void ScaleLayersToFit(std::list<LayerRecord>& layers, const Vector3D& size) {
  ShrinkLayersToFit(layers, [&size](const LayerRecord& record, const PlacedCorners& corners) {
    const Vector3D centre = {record.position.x, record.position.y, record.position.z};
    // The worst corner decides: factors 1, 0.8, 0.5 and 1 give 0.5 for the whole layer.
    double share = CornerFitFactor(centre, corners[0], size);
    for (int i = 1; i < 4; ++i) share = std::min(share, CornerFitFactor(centre, corners[i], size));
    return share;
  });
}

}  // namespace hoopspread
