// A session of the test tool in the simulated host. Every test ends with the death hook
// and the unload, and the strict host must have recorded no violation on the way.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "plugin_session.h"
#include "test_tool_ids.h"

namespace core_test {

using hostsim::LayerSpec;
using hostsim::LayerType;
using hostsim::Vec4;

inline LayerSpec Av(const char* name, int32_t width = 640, int32_t height = 480) {
  return AvLayer(name, width, height);
}

inline LayerSpec OfType(const char* name, LayerType type, bool threeD = true) {
  LayerSpec spec;
  spec.name = name;
  spec.type = type;
  spec.threeD = threeD;
  return spec;
}

class CoreSession : public PluginSession {
 protected:
  CoreSession() : PluginSession("core_test_tool.dll") {}

  // Makes the call of that operation after the next `skip` ones fail with code (faults
  // count every call of the session).
  void FailNext(const char* suite, int32_t version, int32_t place, int32_t skip = 0, HostError code = 9) {
    int32_t made = 0;
    for (const hostsim::Call& call : host.Calls()) {
      if (call.suite == suite && call.version == version && call.place == place) ++made;
    }
    host.AddFault({suite, version, place, made + 1 + skip, code, false});
  }

  Vec4 Position(LayerHandle layer) const { return Value(layer, kStreamPosition); }
};

}  // namespace core_test
