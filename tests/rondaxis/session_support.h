// A Rondaxis session in the simulated host: the plug-in loaded, its floating dialog open
// over a 1920 x 1080 composition, and the host checked for misuse when it ends.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host.h"
#include "hostapi.h"

class RondaxisSession : public ::testing::Test {
 protected:
  void SetUp() override { host.SetComposition(1920, 1080, {0, 1}); }

  void TearDown() override {
    host.RunDeath();
    host.Unload();
    std::string described;
    for (const hostsim::Violation& v : host.Violations()) described += v.check + ": " + v.reason + "\n";
    EXPECT_TRUE(host.Violations().empty()) << described;
  }

  // An AV layer with a source of the given size, selected, 3D, at the origin.
  LayerHandle AddLayer(const std::string& name, int32_t width = 100, int32_t height = 100) {
    hostsim::LayerSpec spec;
    spec.name = name;
    spec.sourceWidth = width;
    spec.sourceHeight = height;
    return host.AddLayer(spec);
  }

  std::vector<LayerHandle> AddLayers(int count, int32_t width = 100, int32_t height = 100) {
    std::vector<LayerHandle> layers;
    for (int i = 0; i < count; ++i) layers.push_back(AddLayer("L" + std::to_string(i + 1), width, height));
    return layers;
  }

  // Loads the plug-in and opens its dialog, floating unless the panel is asked for.
  void Open(bool panel = false) {
    if (!panel) host.Withhold(kWorkspacePanelSuiteName, kWorkspacePanelSuiteVersion);
    std::string error;
    ASSERT_TRUE(host.Load(RONDAXIS_DLL, &error)) << error;
    ASSERT_EQ(host.RunEntry(), kHostNoError);
    host.PickCommand();
    host.RunIdle();
  }

  void Type(int32_t id, const std::string& text) { ASSERT_TRUE(host.Type(id, text)) << "item " << id; }
  void Check(int32_t id, bool checked = true) { ASSERT_TRUE(host.SetChecked(id, checked)) << "item " << id; }
  void Apply() { ASSERT_TRUE(host.Click(3)); }

  hostsim::Vec4 Value(LayerHandle layer, int32_t stream) { return host.Stream(layer, stream).value; }

  hostsim::Host host;
};

// Expects the x, y, z of a stream value within tolerance.
#define EXPECT_XYZ_NEAR(value, ex, ey, ez, tolerance) \
  do {                                                \
    const hostsim::Vec4 v_ = (value);                 \
    EXPECT_NEAR(v_[0], ex, tolerance);                \
    EXPECT_NEAR(v_[1], ey, tolerance);                \
    EXPECT_NEAR(v_[2], ez, tolerance);                \
  } while (0)
