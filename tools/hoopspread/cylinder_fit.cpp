#include "cylinder_fit.h"

#include <algorithm>
#include <cmath>

#include "corner_fit.h"

namespace hoopspread {

void ScaleLayersToFit(std::list<LayerRecord>& layers, const Vector3D& size) {
  for (LayerRecord& record : layers) {
    record.UpdateTransform();
    const double w = record.scaledWidth;
    const double h = record.scaledHeight;
    // No finite share keeps a side of no length at one pixel.
    if (w == 0 || h == 0) continue;
    const double hw = w * 0.5;
    const double hh = h * 0.5;
    const Matrix3D& t = record.transform;
    const Vector3D centre = {record.position.x, record.position.y, record.position.z};
    const Vector3D corners[4] = {t.Transform({-hw, -hh, 0}), t.Transform({hw, hh, 0}), t.Transform({hw, -hh, 0}),
                                 t.Transform({-hw, hh, 0})};
    double share = CornerFitFactor(centre, corners[0], size);
    for (int i = 1; i < 4; ++i) share = std::min(share, CornerFitFactor(centre, corners[i], size));
    // Magnitudes: a layer mirrored by a negative scale has a negative size.
    const double longer = std::max(std::fabs(w), std::fabs(h));
    if (longer * share < 1) share = 1 / longer;
    if (!std::isfinite(share)) continue;
    record.scale.x *= share;
    record.scale.y *= share;
    record.scaledWidth = static_cast<int32_t>(w * share);
    record.scaledHeight = static_cast<int32_t>(h * share);
  }
}

}  // namespace hoopspread
