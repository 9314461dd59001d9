#include "layer_scaling.h"

#include <cstdint>

namespace {

// Multiplies one axis' scale and size by the factor that takes the size to target.
void ScaleAxis(double& scale, int32_t& size, float target) {
  if (size == 0) return;
  const double factor = target / static_cast<float>(size);
  scale = scale * factor;
  size = static_cast<int32_t>(size * factor);
}

}  // namespace

void ScaleRecordsTo(std::list<LayerRecord>& layers, float target) {
  for (LayerRecord& record : layers) {
    ScaleAxis(record.scale.x, record.scaledWidth, target);
    ScaleAxis(record.scale.y, record.scaledHeight, target);
  }
}
