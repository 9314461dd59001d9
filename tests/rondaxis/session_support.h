// A Rondaxis session in the simulated host: the plug-in loaded, its dialog open over a
// 1920 x 1080 composition, and the host checked for misuse when it ends.
#pragma once

#include <string>
#include <vector>

#include "plugin_session.h"

class RondaxisSession : public PluginSession {
 protected:
  RondaxisSession() : PluginSession("Rondaxis.dll") {}

  // An AV layer with a source of the given size, selected, 3D, at the origin.
  LayerHandle AddLayer(const std::string& name, int32_t width = 100, int32_t height = 100) {
    return host.AddLayer(AvLayer(name, width, height));
  }

  std::vector<LayerHandle> AddLayers(int count, int32_t width = 100, int32_t height = 100) {
    std::vector<LayerHandle> layers;
    for (int i = 0; i < count; ++i) layers.push_back(AddLayer("L" + std::to_string(i + 1), width, height));
    return layers;
  }
};

// Expects the x, y, z of a stream value within tolerance.
#define EXPECT_XYZ_NEAR(value, ex, ey, ez, tolerance) \
  do {                                                \
    const hostsim::Vec4 v_ = (value);                 \
    EXPECT_NEAR(v_[0], ex, tolerance);                \
    EXPECT_NEAR(v_[1], ey, tolerance);                \
    EXPECT_NEAR(v_[2], ez, tolerance);                \
  } while (0)
