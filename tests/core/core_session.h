// A session of the test tool in the simulated host. Every test ends with the death hook
// and the unload, and the strict host must have recorded no violation on the way.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assistant_dlg.h"
#include "host.h"
#include "hostapi.h"
#include "test_tool_ids.h"

namespace core_test {

using hostsim::LayerSpec;
using hostsim::LayerType;
using hostsim::Vec4;

inline std::string BesideTest(const char* file) {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  const std::string dir(path);
  return dir.substr(0, dir.find_last_of("\\/") + 1) + file;
}

inline LayerSpec Av(const char* name, int32_t width = 640, int32_t height = 480) {
  LayerSpec spec;
  spec.name = name;
  spec.sourceWidth = width;
  spec.sourceHeight = height;
  return spec;
}

inline LayerSpec OfType(const char* name, LayerType type, bool threeD = true) {
  LayerSpec spec;
  spec.name = name;
  spec.type = type;
  spec.threeD = threeD;
  return spec;
}

class CoreSession : public testing::Test {
 protected:
  void SetUp() override { host.SetComposition(1920, 1080, {0, 1}); }

  void TearDown() override {
    if (host.Loaded()) {
      host.RunDeath();
      host.Unload();
    }
    std::string text;
    for (const hostsim::Violation& v : host.Violations()) text += v.check + ": " + v.reason + "\n";
    EXPECT_TRUE(host.Violations().empty()) << text;
  }

  // Loads the test tool and runs its entry; without panels the dialog floats.
  void Start(bool panels = false) {
    if (!panels) host.Withhold(kWorkspacePanelSuiteName, kWorkspacePanelSuiteVersion);
    std::string error;
    ASSERT_TRUE(host.Load(BesideTest(plugin), &error)) << error;
    ASSERT_EQ(host.RunEntry(), kHostNoError);
  }

  // Start, then the dialog built (docked in a panel, or floating) and brought in step with
  // the selection.
  void Open(bool panel = true) {
    Start(panel);
    host.PickCommand();
    host.RunIdle();
  }

  // Makes the call of that operation after the next `skip` ones fail with code (faults
  // count every call of the session).
  void FailNext(const char* suite, int32_t version, int32_t place, int32_t skip = 0, HostError code = 9) {
    int32_t made = 0;
    for (const hostsim::Call& call : host.Calls()) {
      if (call.suite == suite && call.version == version && call.place == place) ++made;
    }
    host.AddFault({suite, version, place, made + 1 + skip, code, false});
  }

  Vec4 Value(LayerHandle layer, int32_t streamId) const { return host.Stream(layer, streamId).value; }
  Vec4 Position(LayerHandle layer) const { return Value(layer, kStreamPosition); }
  bool Enabled(int32_t id) const { return host.Item(id).enabled; }

  hostsim::Host host;
  const char* plugin = "core_test_tool.dll";
};

}  // namespace core_test
