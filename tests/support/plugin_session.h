// A session of one plug-in in the strict simulated host, over a 1920 x 1080 composition:
// the plug-in loaded from beside the test, its dialog floating or docked in the host's
// panel, and the host checked for misuse once the death hook and the unload have run.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "assistant_dlg.h"
#include "beside_test.h"
#include "host.h"
#include "hostapi.h"

// The misuse the host recorded, one violation a line.
inline std::string Describe(const std::vector<hostsim::Violation>& violations) {
  std::string text;
  for (const hostsim::Violation& v : violations) text += v.check + ": " + v.reason + "\n";
  return text;
}

// An AV layer with a source of the given size: selected, 3D, at the origin.
inline hostsim::LayerSpec AvLayer(const std::string& name, int32_t width, int32_t height) {
  hostsim::LayerSpec spec;
  spec.name = name;
  spec.sourceWidth = width;
  spec.sourceHeight = height;
  return spec;
}

class PluginSession : public testing::Test {
 protected:
  // dll: the plug-in's file name.
  explicit PluginSession(std::string dll) : plugin(std::move(dll)) {}

  void SetUp() override {
    host.SetComposition(1920, 1080, {0, 1});
    host.KeepCalls(true);  // a test's sessions are small: the tests read the whole log
  }

  void TearDown() override {
    if (host.Loaded()) {
      host.RunDeath();
      host.Unload();
    }
    EXPECT_TRUE(host.Violations().empty()) << Describe(host.Violations());
  }

  // Loads the plug-in and runs its entry; without panels the dialog floats.
  void Start(bool panels = false) {
    if (!panels) host.Withhold(kWorkspacePanelSuiteName, kWorkspacePanelSuiteVersion);
    std::string error;
    ASSERT_TRUE(host.Load(BesideTest(plugin), &error)) << error;
    ASSERT_EQ(host.RunEntry(), kHostNoError);
  }

  // Start, then the user picks the menu item: the dialog is built (docked in the panel, or
  // floating) and brought in step with the selection.
  void Open(bool panel = false) {
    ASSERT_NO_FATAL_FAILURE(Start(panel));
    bool picked = false;
    host.PickCommand(&picked);
    ASSERT_TRUE(picked);
    host.RunIdle();
  }

  // What the user does in the dialog.
  void Type(int32_t id, const std::string& text) { ASSERT_TRUE(host.Type(id, text)) << "item " << id; }
  void Check(int32_t id, bool checked = true) { ASSERT_TRUE(host.SetChecked(id, checked)) << "item " << id; }
  void Apply() { ASSERT_TRUE(host.Click(kItemApply)); }

  hostsim::Vec4 Value(LayerHandle layer, int32_t streamId) const { return host.Stream(layer, streamId).value; }
  bool Enabled(int32_t id) const { return host.Item(id).enabled; }

  hostsim::Host host;
  std::string plugin;
};
