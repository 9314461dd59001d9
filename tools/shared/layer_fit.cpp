#include "layer_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

void ShrinkLayersToFit(std::list<LayerRecord>& layers, const FitShare& fitShare) {
  for (LayerRecord& record : layers) {
    record.UpdateTransform();
    const double w = record.scaledWidth;
    const double h = record.scaledHeight;
    // No finite share keeps a side of no length at one pixel.
    if (w == 0 || h == 0) continue;
    const Matrix3D& t = record.transform;
    const PlacedCorners corners = {t.Transform({-w / 2, -h / 2, 0}), t.Transform({w / 2, h / 2, 0}),
                                   t.Transform({w / 2, -h / 2, 0}), t.Transform({-w / 2, h / 2, 0})};
    double share = fitShare(record, corners);
    // Magnitudes: a layer mirrored by a negative scale has a negative size and keeps its sign.
    const double longer = std::max(std::fabs(w), std::fabs(h));
    if (longer * share < 1) share = 1 / longer;
    if (!std::isfinite(share)) continue;
    record.scale.x *= share;
    record.scale.y *= share;
    record.scaledWidth = static_cast<int32_t>(w * share);
    record.scaledHeight = static_cast<int32_t>(h * share);
  }
}
