// Plain values of the simulated host that tests build projects from and read results as.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "host_types.h"

namespace hostsim {

// A stream value: x, y, z, w. The rotation streams use x only.
using Vec4 = std::array<double, 4>;

enum class LayerType { kAV, kText, kShape, kCamera, kLight };

// "av", "text", "shape", "camera", "light".
const char* LayerTypeName(LayerType type);
bool ParseLayerType(const std::string& name, LayerType* type);

// What the project's active item is.
enum class ActiveItem { kComposition, kFootage, kNone };

// One layer as a test or a scene adds it.
struct LayerSpec {
  std::string name;
  LayerType type = LayerType::kAV;
  bool threeD = true;
  int32_t sourceWidth = 0;  // AV layers only; text and shape layers have no source
  int32_t sourceHeight = 0;
  bool selected = true;
  Vec4 anchor{0, 0, 0, 0};
  Vec4 position{0, 0, 0, 0};
  Vec4 scale{100, 100, 100, 0};
  Vec4 orientation{0, 0, 0, 0};
  Vec4 rotation{0, 0, 0, 0};  // X, Y and Z Rotation in x, y, z
};

struct Key {
  HostTime time;
  Vec4 value;
};

// One property of a layer: its value (the value at the current time when it has keys)
// and its keys in time order.
struct StreamState {
  Vec4 value{0, 0, 0, 0};
  std::vector<Key> keys;
};

// What the host knows of one layer.
struct LayerInfo {
  LayerHandle handle = nullptr;
  std::string name;
  LayerType type = LayerType::kAV;
  bool threeD = true;
  bool hasSource = false;
  int32_t sourceWidth = 0;
  int32_t sourceHeight = 0;
  int32_t index = -1;               // 0 = top
  bool selected = false;
  LayerHandle duplicateOf = nullptr;  // the layer it was copied from, null for originals
  std::string duplicateOfName;
};

struct UndoGroup {
  std::string name;
  int32_t changes = 0;  // stream values set, keys added, layers added or moved, selections replaced
  bool ended = false;
};

struct MenuItem {
  int32_t command = 0;
  std::string text;
  int32_t menu = 0;
  int32_t position = 0;
  bool enabled = true;
  bool checked = false;
};

struct Report {
  int32_t pluginId = 0;
  std::string text;
};

// One host operation: which suite place was called, with a short description.
struct Call {
  std::string suite;  // "basic suite" for acquire and release
  int32_t version = 0;
  int32_t place = 0;
  std::string detail;  // e.g. "acquire AEGP Stream Suite 4", "set Position of \"A\""
};

// Make the nth call (1-based) of one operation fail with code, or every call from the
// nth on when always is set. The basic suite is named "basic suite" (any version).
// A failed call that gives something back (a release, a dispose, ending an undo group)
// still gives it back: the plug-in did its part, so no leak is blamed on it.
struct Fault {
  std::string suite;
  int32_t version = 0;
  int32_t place = 0;
  int32_t nth = 1;
  HostError code = kHostErrGeneric;
  bool always = false;
};

static constexpr const char* kBasicSuiteLabel = "basic suite";

}  // namespace hostsim
